// A prop a person carries in one of his parts, a phone at his ear: placed among the person's
// own children in a scene, it moves under the part as the scene starts and keeps its place
// there, so that it follows the part's animation.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"

namespace longshot {

class HeldProp : public Behaviour {
public:
    // The part, as a path below the prop's parent ("Pelvis/Torso/UpperArm.R/LowerArm.R"). The
    // prop's own position and rotation are taken in that part's frame.
    std::string part;

    void onSceneStart() override;
    static void describe(ClassTable<HeldProp>& t);
};

}  // namespace longshot

// A target who takes several hits: until the last of `hits` he shrugs off what would have
// killed him. A hit is seen in the frame it lands, before his handler acts on the death,
// whichever of the two steps first.
#pragma once

#include "characters/character_generic_handler.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class ToughTarget : public Behaviour {
public:
    Ref<CharacterGenericHandler> character;
    int hits = 3;
    int hitsTaken = 0;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<ToughTarget>& t);
};

}  // namespace longshot

// A load hanging from a crane by wires that meet at one point. The point is shootable (a
// target of no class on `joint`); when it goes, the load falls to where it comes to rest and
// crushes whoever of `beneath` stands under it as it lands.
#pragma once

#include <memory>
#include <vector>

#include "characters/character_generic_handler.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class HangingLoad : public Behaviour {
public:
    static constexpr float kGravity = 9.81f;

    Ref<CharacterGenericHandler> joint;  // the point where the wires meet
    Ref<Object> load;                    // what hangs: the container and its wires
    float restHeight = 0.0f;             // the load's height once it lies on what is below
    // Who may stand under it; those within `crushRadius` of the load's centre, across the
    // ground, die as it lands.
    std::vector<Ref<CharacterGenericHandler>> beneath;
    float crushRadius = 2.5f;
    std::shared_ptr<const Template> landingEffect;  // placed where it lands
    float fallSpeed = 0.0f;
    bool falling = false;
    bool landed = false;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<HangingLoad>& t);

private:
    void land();
};

}  // namespace longshot

// A shootable explosive barrel: the barrel itself is a target (a CharacterGenericHandler of no
// class, whose remains are the explosion); when it goes up, everyone listed near it dies with
// it and the vehicle carrying it stops.
#pragma once

#include <vector>

#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

class ExplosiveBarrel : public Behaviour {
public:
    Ref<CharacterGenericHandler> barrel;
    float blastRadius = 6.0f;
    // The targets that may stand near it; those within the blast die with it.
    std::vector<Ref<CharacterGenericHandler>> nearby;
    Ref<BezierMover> vehicle;  // stops when the barrel goes up
    bool exploded = false;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<ExplosiveBarrel>& t);
};

}  // namespace longshot

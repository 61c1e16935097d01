// A shootable explosive barrel: the barrel itself is a target (a CharacterGenericHandler of no
// class, whose remains are the explosion); when it goes up, everyone listed near it dies with
// it (another barrel among them goes up in turn: a chain) and the vehicle carrying it stops.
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
    // Seconds of game time from the barrel going up to the blast reaching those near it; 0: at
    // once. A chain of barrels goes up one after the other by it.
    float chainDelay = 0.0f;
    Ref<BezierMover> vehicle;  // stops when the barrel goes up
    bool exploded = false;

    void onSceneStart() override;
    void onFrame() override;

    static void describe(ClassTable<ExplosiveBarrel>& t);

private:
    void blast();
    Routine BlastReaching();
};

}  // namespace longshot

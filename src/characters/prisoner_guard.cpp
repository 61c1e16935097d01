// The guard who kills his prisoner in the chaos.
#include "characters/prisoner_guard.h"

#include "process_fields/player_controller_fields.h"

namespace longshot {

void PrisonerGuard::onSceneStart() {
    waited = 0.0f;
    done = false;
}

void PrisonerGuard::onFrame() {
    if (done || !PlayerControllerFields::chaosNow) return;
    // Killed, or the man got away: the prisoner is safe from him.
    if (!guard || guard->dead || !prisoner || prisoner->dead || !prisoner->object().shown()) {
        done = true;
        return;
    }
    guard->lookingDirection = &prisoner->object();
    waited += static_cast<float>(frameTime());
    if (waited < delay) return;
    prisoner->dead = true;
    done = true;
}

void PrisonerGuard::describe(ClassTable<PrisonerGuard>& t) {
    t.field("guard", &PrisonerGuard::guard);
    t.field("prisoner", &PrisonerGuard::prisoner);
    t.field("delay", &PrisonerGuard::delay);
    t.field("waited", &PrisonerGuard::waited);
    t.field("done", &PrisonerGuard::done);
}

}  // namespace longshot

// The crate target's rule.
#include "characters/mission4.h"

#include "characters/character_generic_handler.h"
#include "mission_events/mission_events.h"
#include "progress/campaign_rules.h"

namespace longshot {

// Waits until the character stands still, which a missing or disabled mover counts as, then starts
// one of two 5 s countdowns by the campaign's rule: one raises `chutiyap`, the other blows up the
// crate. Both flags are static, so other classes read them without an instance, as
// MissionCompletionScript does with `explode`.
void Mission4::onSceneStart() {
    chutiyap = false;
}

void Mission4::onFrame() {
    if (!character || character->dead || once) return;
    if (character->thisMover && character->thisMover->enabled()) return;
    if (rulesOf(scene()).crateTargetRuns)
        start(ChutiyapRoutine());
    else
        start(Explode());
    once = true;
}

Routine Mission4::ChutiyapRoutine() {
    co_await seconds(5.0);
    chutiyap = true;
}

Routine Mission4::Explode() {
    missionEventsOf(scene()).tell(LossNear{loss_warning::kBombAboutToBlow});
    co_await seconds(5.0);
    // Killing him during the countdown calls the explosion off.
    if (!character || character->dead) co_return;
    // Told before `dead` is set, so the failure is reported before the completion check can count
    // his death.
    missionEventsOf(scene()).tell(MissionFailed{fail_reason::kBombExploded});
    character->dead = true;
    explode = true;
    if (crate) scene().destroy(*crate);
    if (explosion) scene().spawn(*explosion, object().position(), object().rotation());
}

void Mission4::describe(ClassTable<Mission4>& t) {
    t.staticField("explode", &Mission4::explode);
    t.staticField("chutiyap", &Mission4::chutiyap);
    t.field("explosion", &Mission4::explosion);
    t.field("character", &Mission4::character);
    t.field("crate", &Mission4::crate);
    t.field("once", &Mission4::once);
}

}  // namespace longshot

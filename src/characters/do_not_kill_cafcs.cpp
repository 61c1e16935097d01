// The protected person's every-frame steps.
#include "characters/do_not_kill_cafcs.h"

#include <glm/glm.hpp>

#include "characters/ragdoll.h"
#include "mission_events/mission_events.h"
#include "process_fields/player_controller_fields.h"

namespace longshot {

// Drives a protected person by polling two public fields. `currentState` picks his animation and
// mover settings while he lives; `dead`, which other code such as PrisonerGuard sets, leads to
// die() the next time onFrame runs. The animation player and the mover are looked up here and may
// be missing, so each use tests them first.
void DoNotKillCafcs::onSceneStart() {
    once = false;
    thisAnim = object().get<AnimationPlayer>();
    thisMover = object().get<BezierMover>();
    dead = false;
}

void DoNotKillCafcs::onFrame() {
    if (destination) {
        distance = glm::distance(object().position(), destination->position());
        // Hiding him is how he gets away: PrisonerGuard takes a prisoner who is not shown as out
        // of reach.
        if (distance <= kLeavingDistance) object().setShown(false);
    }
    if (!dead) applyState();
    if (dead && !once) die();
}

void DoNotKillCafcs::applyState() {
    if (currentState == "walking") {
        if (thisAnim) thisAnim->crossFade("walk", kFadeSeconds);
        if (thisMover) thisMover->speed = 1.0f;
    }
    if (currentState == "running") {
        if (thisAnim) thisAnim->crossFade("run");
        if (thisMover) thisMover->speed = 2.0f;
    }
    if (currentState == "idle" && thisAnim) thisAnim->crossFade("idle");
    // Comes after the tests above, so a hostage caught in the chaos skips the kneel and has his
    // mover enabled this frame, but gets the run animation and speed 2 on the next.
    if (PlayerControllerFields::chaosNow) currentState = "running";
    if (currentState == "hostage" && thisAnim) thisAnim->crossFade("kneel", kFadeSeconds);
    if ((currentState == "walking" || currentState == "running") && thisMover)
        thisMover->setEnabled(true);
}

void DoNotKillCafcs::die() {
    // The event carries his pointer and the ragdoll copies his position, so both must come before
    // he is destroyed.
    missionEventsOf(scene()).tell(ProtectedPersonKilled{&object()});
    currentState = "dead";
    if (thisMover) thisMover->setEnabled(false);
    if (ralaventRagdoll) spawnRagdoll(scene(), *ralaventRagdoll, object());
    scene().destroy(object());
    once = true;
}

void DoNotKillCafcs::describe(ClassTable<DoNotKillCafcs>& t) {
    t.field("thisAnim", &DoNotKillCafcs::thisAnim);
    t.field("thisMover", &DoNotKillCafcs::thisMover);
    t.field("dead", &DoNotKillCafcs::dead);
    t.field("currentState", &DoNotKillCafcs::currentState);
    t.field("ralaventRagdoll", &DoNotKillCafcs::ralaventRagdoll);
    t.field("once", &DoNotKillCafcs::once);
    t.field("destination", &DoNotKillCafcs::destination);
    t.field("distance", &DoNotKillCafcs::distance);
}

}  // namespace longshot

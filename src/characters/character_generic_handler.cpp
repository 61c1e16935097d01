// The target person's every-frame steps: destination rule, state, chaos reaction, death.
#include "characters/character_generic_handler.h"

#include <algorithm>

#include "characters/mission4.h"
#include "characters/ragdoll.h"
#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"
#include "process_fields/player_controller_fields.h"
#include "progress/campaign_rules.h"

namespace longshot {

// Finds the mover and animation player on this same object, and resets health and both death flags
// whatever they held before.
void CharacterGenericHandler::onSceneStart() {
    once = false;
    thisMover = object().get<BezierMover>();
    thisAnimation = object().get<AnimationPlayer>();
    health = 100.0f;
    dead = false;
}

// The order matters. The destination rule may change the state and applyState acts on it in the
// same frame, while a state set by the chaos reaction is acted on a frame later. Health is tested
// last, so a man whose health runs out is marked dead on this frame and goes through death() on
// the next.
void CharacterGenericHandler::onFrame() {
    if (destination) destinationRule();
    applyState();
    if (PlayerControllerFields::chaosNow) chaosReaction();
    if (dead && !once) death();
    if (health <= 0.0f) dead = true;
}

void CharacterGenericHandler::setMoverOn(bool on) {
    if (thisMover) thisMover->setEnabled(on);
}

void CharacterGenericHandler::setMoverSpeed(float speed) {
    if (thisMover) thisMover->speed = speed;
}

void CharacterGenericHandler::crossFade(const std::string& clip, float seconds) {
    if (thisAnimation) thisAnimation->crossFade(clip, seconds);
}

void CharacterGenericHandler::stopAnimation() {
    if (thisAnimation) thisAnimation->stop();
}

// The caller has already made the routine object; if the one behind the handle is still running,
// the new one is dropped without being started.
void CharacterGenericHandler::startOnce(RoutineHandle& handle, Routine routine) {
    if (handle && scene().routines().isRunning(handle)) return;
    handle = start(std::move(routine));
}

void CharacterGenericHandler::destinationRule() {
    // Once set, destination2 is measured to at once, even before DestinationChanging copies it
    // into destination.
    const Object& current = destination2 ? *destination2 : *destination;
    distance = glm::distance(object().position(), current.position());
    const LevelRules rules = rulesOf(scene());
    // On such a level the crate rule replaces the arrival rule entirely.
    if (rules.crateTargetRuns) {
        crateRule();
        return;
    }
    const ArrivalRule& arrival = rules.arrival;
    // Reports the distance left before he escapes: with radius 2, a distance of 5 gives 3, and 1.5
    // is clamped to 0.
    if (arrival.what == Arrival::kEscapes)
        missionEventsOf(scene()).tell(
            GettingAway{&object(), std::max(0.0f, distance - arrival.radius)});
    if (arrival.what == Arrival::kNothing || distance > arrival.radius) return;
    if (arrival.stopsAnimation) stopAnimation();
    if (!arrival.settlesInto.empty())
        crossFade(std::string(arrival.settlesInto), AnimationPlayer::kDefaultFadeSeconds);
    setMoverOn(false);
    // For a rifleman this starts the firing in the same frame, since applyState runs straight
    // after this rule.
    if (arrival.what == Arrival::kOpensFire)
        releventState = "shoot";
    else
        missionEventsOf(scene()).tell(MissionFailed{fail_reason::kTargetEscaped});
}

void CharacterGenericHandler::crateRule() {
    if (Mission4::explode) startOnce(failing_, FailingRoutine());
    // At the crate he stops and works. The tagged object becomes destination2, so from the next
    // frame the distance is measured to it.
    if (distance <= 1.0f) {
        setMoverSpeed(0.0f);
        setMoverOn(false);
        releventState = "work";
        destination2 = scene().findWithTag("wtf");
        startOnce(destinationChanging_, DestinationChanging());
    }
    if (Mission4::chutiyap) {
        // He has finished at the crate and runs for the valve.
        missionEventsOf(scene()).tell(GettingAway{&object(), std::max(0.0f, distance - 1.0f)});
        // Set after the block above, so running wins over work if both apply in one call.
        releventState = "running";
        if (distance <= 1.0f)
            missionEventsOf(scene()).tell(MissionFailed{fail_reason::kTargetEscaped});
    }
}

// The state is applied again every frame, so assigning releventState is enough to change clip and
// mover. Text that matches no state, including empty text, changes neither, and so does any class
// other than 1 or 2.
void CharacterGenericHandler::applyState() {
    if (characterClass == 1) applyUnarmedState();
    if (characterClass == 2) applyRiflemanState();
}

void CharacterGenericHandler::applyUnarmedState() {
    const std::string& state = releventState;
    if (state == "idle") crossFade("idle");
    if (state == "talking") crossFade("talking");
    if (state == "running") {
        setMoverOn(true);
        setMoverSpeed(rulesOf(scene()).unarmedRunSpeed);
        crossFade("run");
    }
    if (state == "walking") {
        setMoverOn(true);
        setMoverSpeed(1.0f);
        crossFade("walk");
    }
    if (state == "work") {
        setMoverOn(false);
        crossFade("work");
    }
    if (state == "shoot") {
        crossFade("shoot");
        // The main camera stands in for the player's position.
        if (Object* player = scene().findWithTag("MainCamera")) object().lookAt(player->position());
    }
}

void CharacterGenericHandler::applyRiflemanState() {
    const std::string& state = releventState;
    if (state == "idle") crossFade("rifleidle");
    if (state == "talking") crossFade("talking");
    if (state == "running") {
        crossFade("riflerun");
        setMoverOn(true);
        setMoverSpeed(2.0f);
    }
    if (state == "walking") {
        setMoverSpeed(1.0f);
        setMoverOn(true);
        crossFade("riflewalk");
    }
    // The rifleman's mover is left as it is while he works.
    if (state == "work") crossFade("work");
    if (state == "shoot") {
        // Called on every frame of this state, so it goes through startOnce to keep a single chain
        // of shots.
        startOnce(soldierShooting_, SoldierShooting());
        setMoverOn(false);
        crossFade("shoot");
        if (lookingDirection) object().lookAt(lookingDirection->position());
    }
}

// An unarmed man runs whether or not he has a destination. A rifleman with none shoots; with one,
// a runner runs, a stopper shoots, and other types keep their state.
void CharacterGenericHandler::chaosReaction() {
    if (characterClass == 1) {
        releventState = "running";
    } else if (characterClass == 2) {
        if (destination && soldierType == "runner")
            releventState = "running";
        else if (soldierType == "stopper" && destination)
            releventState = "shoot";
        else if (!destination)
            releventState = "shoot";
    }
}

// The ragdoll is spawned from this object before it is hidden. Clearing the state leaves
// applyState nothing to match, and setting once keeps onFrame from coming back here.
void CharacterGenericHandler::death() {
    setMoverOn(false);
    releventState.clear();
    stopAnimation();
    if (thisRagdoll) spawnRagdoll(scene(), *thisRagdoll, object());
    object().setShown(false);
    missionEventsOf(scene()).tell(TargetDown{&object()});
    once = true;
}

Routine CharacterGenericHandler::FailingRoutine() {
    co_await seconds(1.0);
    missionEventsOf(scene()).tell(MissionFailed{fail_reason::kBombExploded});
}

Routine CharacterGenericHandler::DestinationChanging() {
    co_await seconds(2.0);
    // Copies whatever destination2 holds when the two seconds are over, not what it held at the
    // start.
    destination = destination2;
}

// One flash per pass: two waits of 0.05 to 0.1 seconds make a pass of 0.1 to 0.2, or roughly five
// to ten shots a second. Without a muzzle flash the waits still run but no shot is told.
Routine CharacterGenericHandler::SoldierShooting() {
    co_await seconds(randomRange(0.05f, 0.1f));
    if (muzzleFlash) {
        muzzleFlash->setShown(true);
        missionEventsOf(scene()).tell(ShooterFired{&object(), muzzleFlash->position()});
    }
    co_await seconds(randomRange(0.05f, 0.1f));
    if (muzzleFlash) muzzleFlash->setShown(false);
    // Starts the next pass directly, because startOnce would find this one still running and
    // refuse. Storing the new handle lets startOnce see that the chain is alive.
    soldierShooting_ = start(SoldierShooting());
}

void CharacterGenericHandler::describe(ClassTable<CharacterGenericHandler>& t) {
    t.field("characterClass", &CharacterGenericHandler::characterClass);
    t.field("thisMover", &CharacterGenericHandler::thisMover);
    t.field("thisAnimation", &CharacterGenericHandler::thisAnimation);
    t.field("blood", &CharacterGenericHandler::blood);
    t.field("bloodPoint", &CharacterGenericHandler::bloodPoint);
    t.field("health", &CharacterGenericHandler::health);
    t.field("dead", &CharacterGenericHandler::dead);
    t.field("destination", &CharacterGenericHandler::destination);
    t.field("releventState", &CharacterGenericHandler::releventState);
    t.field("thisRagdoll", &CharacterGenericHandler::thisRagdoll);
    t.field("lookingDirection", &CharacterGenericHandler::lookingDirection);
    t.field("muzzleFlash", &CharacterGenericHandler::muzzleFlash);
    t.field("soldierType", &CharacterGenericHandler::soldierType);
    t.field("distance", &CharacterGenericHandler::distance);
    t.field("once", &CharacterGenericHandler::once);
    t.field("destination2", &CharacterGenericHandler::destination2);
}

}  // namespace longshot

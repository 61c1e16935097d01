// The ray caster: scene start, the detection rule on every physics step, the bullet launch.
#include "mission/raycasting.h"

#include "characters/do_not_kill_cafcs.h"
#include "mission/player_controller.h"
#include "mission/shot_hit.h"
#include "mission_events/mission_events.h"
#include "platform/runtime/runtime.h"
#include "process_fields/tutorial_script_fields.h"
#include "progress/campaign_rules.h"

namespace longshot {

// Casts a ray ahead on the physics step, sorts what it meets into target, pedestrian, scenery or
// nothing, and resolves a pending Player_Controller::shootNow accordingly. While numberOfTargets
// is 2 or more, a shot on a target is settled at once through landShot; below 2 it only raises
// shoot, and onFrame then spawns the bullet. Hits and deaths come back as mission events, which
// keep headShot and numberOfTargets current. Both are static, so the listener captures nothing and
// onSceneStart has to set them afresh.
void Raycasting::onCreate() {
    missionEventsOf(scene()).listen(*this, [](const MissionEvent& event) {
        // Whichever shot made it, the last hit on a character says whether it was a headshot.
        if (const auto* hit = std::get_if<CharacterHit>(&event)) headShot = hit->headshot;
        if (std::holds_alternative<TargetDown>(event)) numberOfTargets -= 1;
    });
}

void Raycasting::onSceneStart() {
    numberOfTargets = 0;
    callLater(0.5, [this] { setpoint(); });
    shoot = false;
    bodyShot = false;
    headShot = false;
    CharactersCheck();
}

void Raycasting::CharactersCheck() {
    numberOfTargets = rulesOf(scene()).startingTargets;
}

void Raycasting::setpoint() {
    instantiationPoint = scene().findWithTag("bp");
}

void Raycasting::onFixedStep() {
    PhysicsWorld* physics = physicsOf(world());
    if (!physics) return;
    hit = physics->rayCast(object().position(), object().forward(), kRayLength);
    onTarget = hit && (hit->object->tag == "body" || hit->object->tag == "head");
    // This has to come before the branches below, because they clear shootNow. harmless is also
    // true when the ray meets nothing, so hit is tested again before its point is read.
    if (Player_Controller::shootNow && missEffect) {
        const bool harmless = !hit || (!onTarget && hit->object->tag != "pedestrian");
        // A miss raises dust where it lands (the bullet shows its own hits).
        if (harmless && hit) scene().spawn(*missEffect, hit->point, glm::quat(1, 0, 0, 0));
    }
    if (!hit) {
        Player_Controller::detected = 0;
    } else if (hit->object->tag == "body" || hit->object->tag == "head") {
        onTargetHit(*hit);
    } else if (hit->object->tag == "pedestrian") {
        onPedestrianHit(*hit);
    } else {
        Player_Controller::shootNow = false;
    }
    // Of the branches above, only the one for no hit leaves shootNow set, so a shot at a target, a
    // pedestrian or scenery does not get here.
    if (Player_Controller::shootNow) {
        // A shot into empty space.
        raiseChaos(scene());
        waitForChaos = 0.2f;
        start(chaosHandler());
    }
}

void Raycasting::onTargetHit(const RayHit& targetHit) {
    if (rulesOf(scene()).tutorial) TutorialScriptFields::aimed = TutorialScriptFields::kOnTarget;
    // With three starting targets, two TargetDown events bring the count to 1, and from then on a
    // shot takes the bullet path.
    if (numberOfTargets < 2) {
        Player_Controller::detected = 1;
        if (!Player_Controller::shootNow) return;
        shoot = true;
        bodyShot = true;
        target = targetHit.point;
        targetparent = targetHit.object->parent();
        // Set before the routine starts, since chaosHandler reads its delay from this field: 4
        // seconds here, 0.2 for a shot into nothing.
        waitForChaos = 4.0f;
        start(chaosHandler());
        Player_Controller::shootNow = false;
    } else {
        Player_Controller::detected = 0;
        if (!Player_Controller::shootNow) return;
        landShot(scene(), *targetHit.object, Shot::kInstantKill);
        Player_Controller::shootNow = false;
    }
}

void Raycasting::onPedestrianHit(const RayHit& pedestrianHit) {
    Player_Controller::detected = 0;
    if (!Player_Controller::shootNow) return;
    // The component may sit on a parent of the object hit, hence the search upwards; when none is
    // found the shot is still used up.
    if (auto* person = findUpwards<DoNotKillCafcs>(pedestrianHit.object)) person->dead = true;
    Player_Controller::shootNow = false;
}

Routine Raycasting::chaosHandler() {
    co_await seconds(waitForChaos);
    raiseChaos(scene());
}

void Raycasting::onFrame() {
    if (!shoot) return;
    // A shot in the first half second comes before the delayed look-up of the spawn point.
    if (!instantiationPoint) setpoint();
    if (bullet && instantiationPoint) {
        const glm::vec3 at = instantiationPoint->position() - glm::vec3(0.0f, kBulletDrop, 0.0f);
        scene().spawn(*bullet, at, instantiationPoint->rotation());
    }
    // Cleared even when the template or the spawn point is missing, so a shot gives at most one
    // bullet and is not tried again.
    shoot = false;
}

void Raycasting::describe(ClassTable<Raycasting>& t) {
    t.staticField("numberOfTargets", &Raycasting::numberOfTargets);
    t.staticField("shoot", &Raycasting::shoot);
    t.staticField("bodyShot", &Raycasting::bodyShot);
    t.staticField("headShot", &Raycasting::headShot);
    t.staticField("target", &Raycasting::target);
    t.staticField("targetparent", &Raycasting::targetparent);

    t.field("bullet", &Raycasting::bullet);
    t.field("missEffect", &Raycasting::missEffect);
    t.field("instantiationPoint", &Raycasting::instantiationPoint);
    t.field("waitForChaos", &Raycasting::waitForChaos);
    t.operation("setpoint", &Raycasting::setpoint);
}

}  // namespace longshot

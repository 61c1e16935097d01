// The bullet: launch, the flight's frames with the time-scale ramp, and the contact.
#include "mission/action_bullet.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "mission/impact_view.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "mission/shot_hit.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

// Takes the shot over from Raycasting's statics: the aimed point, the object it lies on and the
// head and body flags. The main camera and the interface are hidden here, and each way out of the
// flight must bring them back through endFlight.
void Action_Bullet::onSceneStart() {
    thisCol = object().get<BoxCollider>();
    init = false;
    world().setTimeScale(kLaunchTimeScale);
    travelingSound = object().get<AudioSource>();
    rando = randomRange(1, 4);
    Object* headShotObject = scene().findWithTag("headshot");
    headShot = headShotObject ? headShotObject->get<AudioSource>() : nullptr;
    targetParent = Raycasting::targetparent;
    // Kept apart from targetParent, which also reads as null once its object is gone: a shot aimed
    // at no object must not count as having lost its aim.
    aimedAtObject_ = targetParent != nullptr;
    hit_ = false;
    flightSeconds_ = 0.0f;
    speed = kLaunchSpeed;
    once = false;
    target = scene().findWithTag("target");
    Camera = scene().findWithTag("MainCamera");
    interfaceObject = scene().findWithTag("canvas");
    // The canvas keeps the unscoped overlay as the first child of its third child.
    Object* overlays = interfaceObject ? interfaceObject->child(2) : nullptr;
    noScopePanel = overlays ? overlays->child(0) : nullptr;
    setShown(noScopePanel, false);
    setShown(interfaceObject, false);
    setShown(Camera, false);
    deathTime = kImpactSeconds;
    if (target) {
        // The marker is put on the aimed point and hung on the aimed object, so it moves with a
        // character and the bullet can steer after it.
        target->setPosition(Raycasting::target);
        target->setParent(targetParent.get());
    }
    if (Raycasting::headShot || Raycasting::bodyShot) {
        faceMarker();
        // The flags are static and outlive this bullet, so they are used up here and the next one
        // does not start from them.
        Raycasting::headShot = false;
        Raycasting::bodyShot = false;
    }
    slowMo = false;
    ChangingBulletColor();
}

void Action_Bullet::ChangingBulletColor() {
    const Color* bullet[] = {&orange, &blue, &red};
    const Color* trail[] = {&tOrange, &tblue, &tRed};
    // rando is also a field of the class table, so its value is checked before it indexes the
    // arrays. A value of 2 reads index 1, which is blue with tblue.
    if (rando < 1 || rando > 3) return;
    if (bulletBack) bulletBack->color = *bullet[rando - 1];
    if (trailColor) trailColor->color = *trail[rando - 1];
}

void Action_Bullet::faceMarker() {
    if (target) object().lookAt(target->position());
}

// One step of the climb from the launch scale to the flight scale. onFrame starts a new routine
// every frame, so several can be waiting at once, and `init` makes those that wake after the climb
// has ended leave. Without it they would go on raising the much lower closing scale.
Routine Action_Bullet::launchRamp() {
    co_await seconds(0.0005);
    if (init) co_return;
    if (world().timeScale() < kFlightTimeScale)
        world().setTimeScale(world().timeScale() + 2.0 * frameTime());
    if (world().timeScale() >= kFlightTimeScale) {
        world().setTimeScale(kFlightTimeScale);
        init = true;
    }
}

// Also advances the flight clock, so it must be called once a frame. onFrame stops asking after a
// contact, which stops the clock too.
bool Action_Bullet::flightIsLost() {
    flightSeconds_ += static_cast<float>(frameTime());
    const bool aimGone = aimedAtObject_ && (!targetParent || !targetParent->shown());
    return aimGone || flightSeconds_ > kMaxFlightSeconds;
}

// Shared end of a lost flight and of a finished impact view. The parent, when there is one, is
// destroyed in place of the bullet alone, so the whole rig goes.
void Action_Bullet::endFlight() {
    world().setTimeScale(1.0);
    setShown(Camera, true);
    setShown(interfaceObject, true);
    setShown(noScopePanel, true);
    scene().destroy(object().parent() ? *object().parent() : object());
}

void Action_Bullet::onFrame() {
    // Without this the bullet would circle a marker that went with its character, in slow
    // motion and with the interface hidden, for good: it ends as an impact on nothing.
    if (!hit_ && flightIsLost()) {
        // Taken off the aimed object first, so the marker stays in the scene for the next bullet.
        if (target) target->setParent(nullptr);
        if (travelingSound) travelingSound->stop();
        // The field is static: a hit left by an earlier bullet would otherwise still be read after
        // this miss.
        hitGameObject = nullptr;
        endFlight();
        return;
    }
    if (target) distance = glm::distance(object().position(), target->position());
    start(launchRamp());
    ChangingBulletColor();
    if (distance > kClosingDistance && target) faceMarker();
    if (distance < kClosingDistance) {
        faceMarker();
        world().setTimeScale(kClosingTimeScale);
    }
    // Read before advance, which may make the contact and show the camera. The impact view's own
    // steps then begin on the following frame.
    const bool impactView = effectCam && effectCam->object().shown();
    if (impactView && hitGameObject) {
        // After a contact the marker is dropped and `distance` keeps its last value, often under
        // kClosingDistance, so the closing scale is set again above each frame. This must come
        // after it to hold the impact at 0.5.
        world().setTimeScale(kFlightTimeScale);
        effectCam->object().lookAt(hitGameObject->position());
    }

    advance(speed * static_cast<float>(frameTime()));
    if (bulletMesh) {
        // The spin is a fixed turn per frame, whatever the time scale.
        bulletMesh->setLocalRotation(bulletMesh->localRotation() *
                                     glm::angleAxis(glm::radians(speed * 200.0f), kForward));
    }

    if (!impactView) return;
    if (!once) {
        if (hitGameObject) effectCam->object().lookAt(hitGameObject->position());
        once = true;
    }
    if (deathTime > 0.0f) {
        if (!slowMo) {
            world().setTimeScale(kFlightTimeScale);
            slowMo = true;
        }
        // Counted in scaled time: 1.5 seconds at scale 0.5 last about 3 real seconds.
        deathTime -= static_cast<float>(frameTime());
        world().setTimeScale(world().timeScale() + 0.00001);
    }
    if (deathTime <= 0.0f) endFlight();
}

void Action_Bullet::advance(float step) {
    const glm::vec3 heading = object().forward();
    // Contacts are found on fixed steps, which deep slow motion spreads many frames apart: met
    // on the frame the bullet reaches it, what it flies into is touched at its surface, and
    // neither the bullet nor the camera behind it sinks into a body.
    PhysicsWorld* physics = PhysicsWorld::of(world());
    // Half the collider's length, from the centre to the nose. onContact disables the collider,
    // which makes this 0 and keeps the ray from reporting a second contact.
    const float reach = thisCol && thisCol->enabled() ? thisCol->size().z * 0.5f : 0.0f;
    if (physics && reach > 0.0f && step > 0.0f) {
        if (auto hit = physics->rayCast(object().position(), heading, step + reach)) {
            // Stops with the nose on the surface: a hit 2.0 ahead with a reach of 0.5 moves the
            // bullet 1.5. The floor of 0 keeps it from being pushed back when the surface is
            // already within reach.
            object().setPosition(object().position() +
                                 heading * std::max(hit->distance - reach, 0.0f));
            onContact({hit->object, hit->collider});
            return;
        }
    }
    object().setPosition(object().position() + heading * step);
}

void Action_Bullet::placeImpactCamera(const Object& touched) {
    PhysicsWorld* physics = PhysicsWorld::of(world());
    if (!effectCam || !physics) return;
    effectCam->object().setPosition(chooseImpactViewpoint(*physics, touched, object().forward()));
    effectCam->object().lookAt(touched.position());
}

void Action_Bullet::spawnAt(const std::shared_ptr<const Template>& effect, const Object& at) {
    if (effect) scene().spawn(*effect, at.position(), at.rotation());
}

// Turns the flight into the impact view, whether called by advance or by the runtime. The bullet
// object itself has to stay alive, since its onFrame still counts deathTime down and calls
// endFlight.
void Action_Bullet::onContact(const Contact& contact) {
    if (!contact.other) return;
    // Set before the shot lands, so a character that is hidden or removed by it is not taken for a
    // lost aim, which would cut the impact view short.
    hit_ = true;
    if (target) target->setParent(nullptr);
    Object& touched = *contact.other;
    // The camera is placed before it is shown, so its first picture is already the chosen
    // viewpoint.
    placeImpactCamera(touched);
    if (effectCam) effectCam->object().setShown(true);
    hitGameObject = contact.other;
    if (touched.tag == "head" || touched.tag == "body") landShot(scene(), touched, Shot::kBullet);
    if (touched.tag == "head" && headShot) headShot->play();
    if (thisCol) thisCol->setEnabled(false);
    Player_Controller::detected = 2;
    if (travelingSound) travelingSound->stop();
    // With no marker, faceMarker does nothing and the stopped bullet keeps its heading.
    target = nullptr;
    speed = 0.0f;
    setShown(interfaceObject, true);
    if (RigidBody* body = object().get<RigidBody>()) object().removeComponent(*body);
    spawnAt(impactEffect, touched);
    spawnAt(bloodeffect, touched);
    spawnAt(bloodeffect, touched);
    setShown(bulletMesh, false);
    world().setTimeScale(kFlightTimeScale);
}

// aimedAtObject_, hit_ and flightSeconds_ are not listed; onSceneStart sets all three for each
// flight.
void Action_Bullet::describe(ClassTable<Action_Bullet>& t) {
    t.staticField("hitGameObject", &Action_Bullet::hitGameObject);

    t.field("speed", &Action_Bullet::speed);
    t.field("bulletMesh", &Action_Bullet::bulletMesh);
    t.field("thisCol", &Action_Bullet::thisCol);
    t.field("travelingSound", &Action_Bullet::travelingSound);
    t.field("effectCam", &Action_Bullet::effectCam);
    t.field("impactEffect", &Action_Bullet::impactEffect);
    t.field("bloodeffect", &Action_Bullet::bloodeffect);
    t.field("bulletBack", &Action_Bullet::bulletBack);
    t.field("trailColor", &Action_Bullet::trailColor);
    t.field("orange", &Action_Bullet::orange);
    t.field("blue", &Action_Bullet::blue);
    t.field("red", &Action_Bullet::red);
    t.field("tOrange", &Action_Bullet::tOrange);
    t.field("tblue", &Action_Bullet::tblue);
    t.field("tRed", &Action_Bullet::tRed);
    t.field("rando", &Action_Bullet::rando);
    t.field("headShot", &Action_Bullet::headShot);
    t.field("target", &Action_Bullet::target);
    t.field("targetParent", &Action_Bullet::targetParent);
    t.field("Camera", &Action_Bullet::Camera);
    t.field("interfaceObject", &Action_Bullet::interfaceObject);
    t.field("noScopePanel", &Action_Bullet::noScopePanel);
    t.field("distance", &Action_Bullet::distance);
    t.field("init", &Action_Bullet::init);
    t.field("once", &Action_Bullet::once);
    t.field("slowMo", &Action_Bullet::slowMo);
    t.field("deathTime", &Action_Bullet::deathTime);
}

}  // namespace longshot

// Rigid bodies: their settings, velocities, forces and impulses, inside the simulation or
// waiting to enter it.
#include "platform/physics/rigid_body.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_internals.h"
#include "platform/scene/class_table.h"

namespace longshot {

namespace {
// Sends each request either to the live Bullet body or, while the body is not in the simulation,
// to fields that wait for its entry. Settings such as mass and drag are stored here and only
// flagged, for the physics world to take over later, whereas velocities and impulses act on the
// live body at once. PhysicsWorld sets physics_ and slot_, so both may be null, and simulated()
// decides which of the two ways a call goes.
btRigidBody* simulated(physics_detail::BodySlot* slot) {
    return slot && slot->inWorld ? slot->rigid.get() : nullptr;
}
}  // namespace

void RigidBody::wakeIfFrozen() {
    if (physics_) physics_->wake(*this);
}

void RigidBody::setMass(float mass) {
    // Written as a negation so that NaN is refused along with 0 and negative values. The check
    // comes before the wake, so a refused mass leaves a frozen ragdoll frozen.
    if (!(mass > 0.0f)) {
        logWarning("RigidBody on " + object().path() + ": mass " + std::to_string(mass) +
                   " refused, it must be above 0; it stays " + std::to_string(mass_));
        return;
    }
    wakeIfFrozen();
    mass_ = mass;
    settingsChanged();
}

void RigidBody::setKinematic(bool kinematic) {
    wakeIfFrozen();
    kinematic_ = kinematic;
    settingsChanged();
}

void RigidBody::setUseGravity(bool useGravity) {
    wakeIfFrozen();
    useGravity_ = useGravity;
    settingsChanged();
}

void RigidBody::setDrag(float drag) {
    wakeIfFrozen();
    drag_ = drag;
    settingsChanged();
}

void RigidBody::setAngularDrag(float angularDrag) {
    wakeIfFrozen();
    angularDrag_ = angularDrag;
    settingsChanged();
}

void RigidBody::setRollingFriction(float friction) {
    wakeIfFrozen();
    rollingFriction_ = friction;
    settingsChanged();
}

// While the body waits, this gives the velocity asked for, or zero; an impulse still waiting is
// not counted in it.
glm::vec3 RigidBody::velocity() const {
    if (btRigidBody* rigid = simulated(slot_)) return toGlm(rigid->getLinearVelocity());
    return pendingVelocity_.value_or(glm::vec3(0.0f));
}

void RigidBody::setVelocity(glm::vec3 velocity) {
    wakeIfFrozen();
    // Looked up after the wake, which can bring the body back into the simulation.
    btRigidBody* rigid = simulated(slot_);
    if (!rigid) {
        pendingVelocity_ = velocity;
        return;
    }
    rigid->setLinearVelocity(toBullet(velocity));
    // Bullet does not wake a sleeping body when its velocity is set, so without this it would stay
    // at rest.
    rigid->activate(true);
}

glm::vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rigid = simulated(slot_)) return toGlm(rigid->getAngularVelocity());
    return pendingAngularVelocity_.value_or(glm::vec3(0.0f));
}

void RigidBody::setAngularVelocity(glm::vec3 velocity) {
    wakeIfFrozen();
    btRigidBody* rigid = simulated(slot_);
    if (!rigid) {
        pendingAngularVelocity_ = velocity;
        return;
    }
    rigid->setAngularVelocity(toBullet(velocity));
    rigid->activate(true);
}

void RigidBody::addImpulse(glm::vec3 impulse) {
    wakeIfFrozen();
    btRigidBody* rigid = simulated(slot_);
    if (!rigid) {
        // Waiting impulses add up, while a waiting velocity is replaced by the next one.
        pendingImpulse_ += impulse;
        return;
    }
    rigid->applyCentralImpulse(toBullet(impulse));
    rigid->activate(true);
}

bool RigidBody::sleeping() const {
    // Asked first, so a frozen part counts as asleep even if it is kinematic or out of the
    // simulation.
    if (slot_ && slot_->frozen) return true;
    btRigidBody* rigid = simulated(slot_);
    return rigid && !kinematic_ && !rigid->isActive();
}

void RigidBody::setEnabled(bool on) {
    // The base goes first, so the world already finds the new state when it is told.
    Component::setEnabled(on);
    if (physics_) physics_->noteChanged(*this);
}

void RigidBody::onMoved() {
    if (physics_) physics_->noteBodyMoved(*this);
}

void RigidBody::onShownChanged() {
    if (physics_) physics_->noteBodyChanged();
}

void RigidBody::settingsChanged() {
    // Without a slot the fields alone hold the settings. A slot implies a world, so physics_ is
    // used below without a test.
    if (!slot_) return;
    slot_->settingsChanged = true;
    physics_->noteBodyChanged();
}

void RigidBody::onAttach() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->attach(*this);
}

void RigidBody::onDetach() {
    if (physics_) physics_->detach(*this);
}

void RigidBody::describe(ClassTable<RigidBody>& t) {
    // Going through the setters gives values set by name the same mass check, waking and flagging
    // as calls from code.
    t.property("mass", &RigidBody::mass, &RigidBody::setMass);
    t.property("kinematic", &RigidBody::kinematic, &RigidBody::setKinematic);
    t.property("useGravity", &RigidBody::useGravity, &RigidBody::setUseGravity);
    t.property("drag", &RigidBody::drag, &RigidBody::setDrag);
    t.property("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag);
    t.property("rollingFriction", &RigidBody::rollingFriction, &RigidBody::setRollingFriction);
    t.property("velocity", &RigidBody::velocity, &RigidBody::setVelocity);
    t.property("angularVelocity", &RigidBody::angularVelocity, &RigidBody::setAngularVelocity);
}

}  // namespace longshot

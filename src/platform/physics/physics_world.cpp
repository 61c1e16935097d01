// The physics world: registration of colliders, bodies and joints, keeping Bullet in line with
// the scene, and the fixed step (follow, simulate, write back, contacts).
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/physics/rigid_body.h"

namespace longshot {

using namespace physics_detail;

namespace physics_detail {

Pose worldPoseOf(const Object& object) {
    return {object.position(), object.rotation()};
}
btTransform toTransform(const Pose& pose) {
    return toBullet(pose.position, pose.rotation);
}

ColliderSlot* colliderAt(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == static_cast<int>(SlotKind::Collider))
        return static_cast<ColliderSlot*>(object->getUserPointer());
    // A body of one part has that part's shape itself.
    if (!object->getCollisionShape()->isCompound())
        return static_cast<ColliderSlot*>(object->getCollisionShape()->getUserPointer());
    const auto* body = static_cast<const BodySlot*>(object->getUserPointer());
    const int count = body->compound.getNumChildShapes();
    if (childIndex < 0 || childIndex >= count) childIndex = count == 1 ? 0 : -1;
    if (childIndex < 0) return nullptr;
    return static_cast<ColliderSlot*>(body->compound.getChildShape(childIndex)->getUserPointer());
}

void takeUntakenSteps(PhysicsWorld::Impl& w) {
    for (; w.untakenSteps > 0; --w.untakenSteps)
        w.dynamics.stepSimulation(static_cast<btScalar>(w.untakenStepSeconds), 0);
}

Object* objectOf(const btCollisionObject* object) {
    if (object->getUserIndex() == static_cast<int>(SlotKind::Collider))
        return &static_cast<ColliderSlot*>(object->getUserPointer())->collider->object();
    return &static_cast<BodySlot*>(object->getUserPointer())->body->object();
}

}  // namespace physics_detail

namespace {
// Bullet's default pools hold 4096 contacts and pair algorithms, cleared when made, on every
// scene load; a mission scene needs a few hundred, and Bullet takes more from the heap when a
// pool runs out.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}
}  // namespace

PhysicsWorld::Impl::Impl()
    : configuration(poolSizes()),
      dispatcher(&configuration),
      dynamics(&dispatcher, &broadphase, &solver, &configuration) {
    dynamics.setGravity(btVector3(0, -kGravity, 0));
    // Resting colliders keep their boxes; moved ones are updated one by one.
    dynamics.setForceUpdateAllAabbs(false);
    // Eight passes hold a ragdoll's chain of joints together and let it come to rest (six
    // still do; twenty cost twice as much for nothing one can see).
    dynamics.getSolverInfo().m_numIterations = 8;
    // No body is swept between steps (none asks for continuous collision): the boxes the
    // broadphase pairs bodies by need not stretch over where each will be at the next step.
    dynamics.getDispatchInfo().m_useContinuous = false;
    // A body this long below Bullet's sleeping speeds sleeps (its default is two seconds):
    // a fallen ragdoll stops costing the simulation soon after it lies still. What it would
    // still creep in a further fifth of a second is a few millimetres, a fraction of a degree.
    gDeactivationTime = 0.3f;
}

BodySlot* PhysicsWorld::Impl::slotOf(const RigidBody& body) {
    return body.slot_;
}

ColliderSlot* PhysicsWorld::Impl::slotOf(const Collider& collider) {
    return collider.slot_;
}

void PhysicsWorld::Impl::handOverPending(RigidBody& body, btRigidBody& rigid) {
    if (body.pendingVelocity_) rigid.setLinearVelocity(toBullet(*body.pendingVelocity_));
    if (body.pendingAngularVelocity_)
        rigid.setAngularVelocity(toBullet(*body.pendingAngularVelocity_));
    rigid.applyCentralImpulse(toBullet(body.pendingImpulse_));
    body.pendingVelocity_.reset();
    body.pendingAngularVelocity_.reset();
    body.pendingImpulse_ = glm::vec3(0.0f);
}

PhysicsWorld::Impl::~Impl() {
    // Constraints go before the bodies they refer to. The world must be emptied here because the
    // slots that own these objects are declared after it and so are destroyed before it. Counting
    // down keeps the indices valid while the arrays shrink.
    for (int i = dynamics.getNumConstraints() - 1; i >= 0; --i)
        dynamics.removeConstraint(dynamics.getConstraint(i));
    btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) dynamics.removeCollisionObject(objects[i]);
}

namespace {

// Broadphase groups: triggers pair with nothing (their contacts are queried), resting
// colliders only with moving bodies.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kBodyGroup = btBroadphaseProxy::DefaultFilter;
// AllFilter has every bit set, so each exclusive-or takes one group out. Bullet makes a pair only
// when both sides' masks accept each other.
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ kStaticGroup ^ kTriggerGroup;
constexpr int kBodyMask = btBroadphaseProxy::AllFilter ^ kTriggerGroup;

template <class Slot>
void eraseSlot(std::vector<std::unique_ptr<Slot>>& slots, const Slot* slot) {
    std::erase_if(slots, [slot](const auto& s) { return s.get() == slot; });
}

// Switched on, shown, and not frozen at rest.
bool bodyActive(const RigidBody& body) {
    const BodySlot* slot = PhysicsWorld::Impl::slotOf(body);
    return body.enabled() && body.object().shown() && !(slot && slot->frozen);
}

// The body whose part the solid collider is, when that body is taking part.
BodySlot* activeBodyOf(const ColliderSlot& slot) {
    RigidBody* body = slot.collider->object().get<RigidBody>();
    return body && bodyActive(*body) ? PhysicsWorld::Impl::slotOf(*body) : nullptr;
}

bool joinedEarlier(const ColliderSlot* a, const ColliderSlot* b) {
    return a->id < b->id;
}

void markChanged(PhysicsWorld::Impl& w, ColliderSlot& slot) {
    if (slot.changed) return;
    slot.changed = true;
    w.changed.push_back(&slot);
}

}  // namespace

namespace physics_detail {

void markCollidersOf(PhysicsWorld::Impl& w, const RigidBody& body) {
    for (const auto& component : body.object().components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()))
            if (ColliderSlot* slot = PhysicsWorld::Impl::slotOf(*collider)) markChanged(w, *slot);
}

}  // namespace physics_detail

namespace {

std::unique_ptr<btConvexShape> makeShape(const WorldShape& shape) {
    // Degenerate sizes would break Bullet's shape maths; a hair of thickness is kept.
    const glm::vec3 half = glm::max(shape.halfExtents, glm::vec3(1e-4f));
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return std::make_unique<btBoxShape>(toBullet(half));
        case ColliderShapeKind::Sphere:
            return std::make_unique<btSphereShape>(half.x);
        case ColliderShapeKind::Capsule:
            // Bullet wants the distance between the caps' centres, not the whole length: radius
            // 0.5 and half length 1 give 1.
            return std::make_unique<btCapsuleShape>(half.x, 2.0f * (half.y - half.x));
    }
    return nullptr;
}

float volumeOf(const WorldShape& shape) {
    const glm::vec3 h = shape.halfExtents;
    constexpr float kPi = 3.14159265f;
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return 8.0f * h.x * h.y * h.z;
        case ColliderShapeKind::Sphere:
            return 4.0f / 3.0f * kPi * h.x * h.x * h.x;
        case ColliderShapeKind::Capsule:
            // A cylinder between the caps' centres plus one whole sphere made of the two caps.
            // Radius 0.5 and half length 1 give about 1.31.
            return kPi * h.x * h.x * (2.0f * (h.y - h.x) + 4.0f / 3.0f * h.x);
    }
    return 0.0f;
}

// The joint slots stay with no constraint, which is how sync() knows to try building them again.
void dropJointsOf(PhysicsWorld::Impl& w, const BodySlot& body) {
    for (auto& joint : w.joints) {
        if (!joint->constraint || (joint->own != &body && joint->connected != &body)) continue;
        w.dynamics.removeConstraint(joint->constraint.get());
        joint->constraint.reset();
        joint->own = joint->connected = nullptr;
    }
}

void leaveWorld(PhysicsWorld::Impl& w, BodySlot& body) {
    if (!body.inWorld) return;
    dropJointsOf(w, body);
    forgetRaysThrough(w, *body.rigid);
    w.dynamics.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

void unplace(PhysicsWorld::Impl& w, ColliderSlot& slot) {
    if (slot.alone) {
        if (slot.key.trigger) std::erase(w.triggers, &slot);
        forgetRaysThrough(w, *slot.alone);
        w.dynamics.removeCollisionObject(slot.alone.get());
        slot.alone.reset();
    }
    if (slot.body) {
        // A body whose shape is this part's own leaves the simulation before the shape goes.
        if (slot.body->rigid && slot.body->rigid->getCollisionShape() == slot.shape.get()) {
            leaveWorld(w, *slot.body);
            slot.body->rigid->setCollisionShape(&slot.body->compound);
        }
        slot.body->compound.removeChildShape(slot.shape.get());
        std::erase(slot.body->parts, &slot);
        slot.body->partsChanged = true;
        slot.body = nullptr;
    }
}

void placeAlone(PhysicsWorld::Impl& w, ColliderSlot& slot, const WorldShape& shape) {
    slot.alone = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *slot.alone;
    object.setCollisionShape(slot.shape.get());
    object.setUserPointer(&slot);
    object.setUserIndex(static_cast<int>(SlotKind::Collider));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (slot.key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setActivationState(ISLAND_SLEEPING);
    slot.alonePose = {shape.center, shape.rotation};
    object.setWorldTransform(toTransform(slot.alonePose));
    takeUntakenSteps(w);
    if (slot.key.trigger) {
        w.dynamics.addCollisionObject(&object, kTriggerGroup, 0);
        w.triggers.insert(
            std::upper_bound(w.triggers.begin(), w.triggers.end(), &slot, joinedEarlier), &slot);
    } else {
        w.dynamics.addCollisionObject(&object, kStaticGroup, kStaticMask);
        forgetRaysThrough(w, object);
    }
}

// Whether the collider was or becomes a part of a body: then the bodies are looked at too.
bool syncCollider(PhysicsWorld::Impl& w, ColliderSlot& slot) {
    Collider& collider = *slot.collider;
    const bool wasPart = slot.body != nullptr;
    if (!collider.active()) {
        unplace(w, slot);
        slot.touching.clear();
        slot.lastStepPose.reset();
        return wasPart;
    }
    BodySlot* wantedBody = collider.trigger() ? nullptr : activeBodyOf(slot);
    const bool part = wasPart || wantedBody != nullptr;
    const WorldShape local = collider.shapeInObject();
    const ShapeKey key{local.kind, local.halfExtents, collider.trigger()};
    const bool rightPlace = wantedBody ? slot.body == wantedBody : slot.alone != nullptr;
    if (!rightPlace || !(key == slot.key) || !slot.shape) {
        unplace(w, slot);
        slot.key = key;
        slot.shape = makeShape(local);
        slot.shape->setUserPointer(&slot);
        if (wantedBody) {
            slot.body = wantedBody;
            slot.partPose = {local.center, local.rotation};
            wantedBody->parts.push_back(&slot);
            wantedBody->partsChanged = true;
        } else {
            placeAlone(w, slot, collider.worldShape());
        }
        return part;
    }
    if (slot.body) {
        const Pose partPose{local.center, local.rotation};
        if (!(partPose == slot.partPose)) {
            slot.partPose = partPose;
            slot.body->partsChanged = true;
        }
        return part;
    }
    const WorldShape placed = collider.worldShape();
    const Pose pose{placed.center, placed.rotation};
    if (pose == slot.alonePose) return part;
    slot.alonePose = pose;
    forgetRaysThrough(w, *slot.alone);
    slot.alone->setWorldTransform(toTransform(pose));
    w.dynamics.updateSingleAabb(slot.alone.get());
    forgetRaysThrough(w, *slot.alone);
    return part;
}

// Rebuilds the body's shape from its parts, its centre of mass at their volumes' middle.
void rebuildParts(BodySlot& body) {
    while (body.compound.getNumChildShapes() > 0)
        body.compound.removeChildShapeByIndex(body.compound.getNumChildShapes() - 1);
    glm::vec3 weighted{0.0f};
    float volume = 0.0f;
    for (const ColliderSlot* part : body.parts) {
        const float v = std::max(volumeOf(part->collider->shapeInObject()), 1e-9f);
        weighted += part->partPose.position * v;
        volume += v;
    }
    const glm::vec3 center = volume > 0.0f ? weighted / volume : glm::vec3(0.0f);
    body.centerOfMass = btTransform(btQuaternion::getIdentity(), toBullet(center));
    // A body of one part lying straight in its object (a ragdoll's limb) is that part's shape,
    // its middle at the centre of mass: Bullet collides it as it is, without going through a
    // compound of one child at every contact.
    if (body.parts.size() == 1 && body.parts.front()->partPose.rotation == Pose{}.rotation) {
        body.rigid->setCollisionShape(body.parts.front()->shape.get());
        body.partsChanged = false;
        return;
    }
    for (ColliderSlot* part : body.parts) {
        const Pose childPose{part->partPose.position - center, part->partPose.rotation};
        body.compound.addChildShape(toTransform(childPose), part->shape.get());
    }
    body.rigid->setCollisionShape(&body.compound);
    body.partsChanged = false;
}

// A body's inertia as Bullet gives a compound one: that of the box round its shape.
btVector3 boxInertia(const btCollisionShape& shape, btScalar mass) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const btScalar x2 = size.x() * size.x(), y2 = size.y() * size.y(), z2 = size.z() * size.z();
    return mass / btScalar(12) * btVector3(y2 + z2, x2 + z2, x2 + y2);
}

void applySettings(PhysicsWorld::Impl& w, BodySlot& slot) {
    const RigidBody& body = *slot.body;
    btRigidBody& rigid = *slot.rigid;
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic()) {
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (slot.compound.getNumChildShapes() > 0)
            slot.compound.calculateLocalInertia(body.mass(), inertia);
        else if (rigid.getCollisionShape() != &slot.compound)
            inertia = boxInertia(*rigid.getCollisionShape(), body.mass());
        rigid.setMassProps(body.mass(), inertia);
        rigid.forceActivationState(ACTIVE_TAG);
        // Awake from now on: the time it lay still before must not put it to sleep at once.
        rigid.setDeactivationTime(0);
    }
    rigid.setFlags(body.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(body.useGravity() ? w.dynamics.getGravity() : btVector3(0, 0, 0));
    rigid.setDamping(std::clamp(body.drag(), 0.0f, 1.0f),
                     std::clamp(body.angularDrag(), 0.0f, 1.0f));
    // Without it round parts (heads, limbs) roll on the spot for ever.
    rigid.setRollingFriction(std::max(body.rollingFriction(), 0.0f));
    rigid.setSpinningFriction(std::max(body.rollingFriction(), 0.0f));
    rigid.updateInertiaTensor();
    slot.settingsChanged = false;
}

void enterWorld(PhysicsWorld::Impl& w, BodySlot& slot) {
    applySettings(w, slot);
    btRigidBody& rigid = *slot.rigid;
    slot.followed = worldPoseOf(slot.body->object());
    const btTransform pose = toTransform(slot.followed) * slot.centerOfMass;
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    takeUntakenSteps(w);
    w.dynamics.addRigidBody(&rigid, kBodyGroup, kBodyMask);
    forgetRaysThrough(w, rigid);
    // Adding hands the world's gravity to every body; ours may not want it.
    rigid.setGravity(slot.body->useGravity() ? w.dynamics.getGravity() : btVector3(0, 0, 0));
    slot.inWorld = true;
    if (!slot.body->kinematic()) PhysicsWorld::Impl::handOverPending(*slot.body, rigid);
}

void syncBody(PhysicsWorld::Impl& w, BodySlot& slot) {
    if (!bodyActive(*slot.body)) {
        leaveWorld(w, slot);
        return;
    }
    if (!slot.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(slot.body->mass(), nullptr, &slot.compound);
        slot.rigid = std::make_unique<btRigidBody>(info);
        slot.rigid->setUserPointer(&slot);
        slot.rigid->setUserIndex(static_cast<int>(SlotKind::Body));
    }
    if (slot.partsChanged || slot.settingsChanged) {
        // Bullet wants a body out of the world while its shape or mass changes.
        leaveWorld(w, slot);
        if (slot.partsChanged) rebuildParts(slot);
    }
    if (!slot.inWorld) {
        enterWorld(w, slot);
        return;
    }
    const Pose now = worldPoseOf(slot.body->object());
    if (now == slot.followed) return;
    // Kinematic bodies follow their objects; dynamic ones were moved by the game: teleport.
    slot.followed = now;
    btRigidBody& rigid = *slot.rigid;
    const btTransform pose = toTransform(now) * slot.centerOfMass;
    forgetRaysThrough(w, rigid);
    rigid.setWorldTransform(pose);
    if (!slot.body->kinematic()) {
        rigid.setInterpolationWorldTransform(pose);
        rigid.activate(true);
    }
    w.dynamics.updateSingleAabb(&rigid);
    forgetRaysThrough(w, rigid);
}

// The simulation may move every dynamic body (a sleeping one when something wakes it), and
// has moved the ones awake after it; kinematic bodies move only with their objects.
void forgetRaysThroughSimulatedBodies(PhysicsWorld::Impl& w, bool awakeOnly) {
    if (w.keptRays.empty()) return;
    for (const auto& body : w.bodies)
        if (body->inWorld && !body->body->kinematic() && (!awakeOnly || body->rigid->isActive()))
            forgetRaysThrough(w, *body->rigid);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    world_.addSystem(*this);
    // A scene that has begun may hold components that attached when there was no physics world to
    // find, so they are gathered now.
    if (world_.scene().begun()) adoptScene(world_.scene());
}

PhysicsWorld::~PhysicsWorld() {
    releaseAll();
    world_.removeSystem(*this);
}

PhysicsWorld* PhysicsWorld::of(const World& world) {
    return world.system<PhysicsWorld>();
}

// Running into components that are already registered does no harm, as each attach() returns early
// for them. Rigs are only queued, since their bodies are not in the simulation yet.
void PhysicsWorld::adoptScene(Scene& scene) {
    std::vector<Component*> components;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        scene.root(i)->collectInChildren(components);
    for (Component* component : components) {
        if (auto* collider = dynamic_cast<Collider*>(component)) attach(*collider);
        if (auto* body = dynamic_cast<RigidBody*>(component)) attach(*body);
        if (auto* joint = dynamic_cast<RagdollJoint*>(component)) attach(*joint);
        if (auto* rig = dynamic_cast<RagdollRig*>(component)) startLater(*rig);
    }
}

// The components' back pointers are cleared before the slots go, so that a later onDetach() finds
// null and does nothing. The fresh Impl leaves this world empty but usable.
void PhysicsWorld::releaseAll() {
    for (auto& slot : impl_->colliders) {
        slot->collider->physics_ = nullptr;
        slot->collider->slot_ = nullptr;
    }
    for (auto& slot : impl_->bodies) {
        slot->body->physics_ = nullptr;
        slot->body->slot_ = nullptr;
    }
    for (auto& slot : impl_->joints) {
        slot->joint->physics_ = nullptr;
        slot->joint->slot_ = nullptr;
    }
    impl_ = std::make_unique<Impl>();
}

void PhysicsWorld::onSceneLoaded(World&, Scene&) {
    releaseAll();
}

void PhysicsWorld::attach(Collider& collider) {
    if (collider.physics_) return;
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    slot->id = impl_->nextColliderId++;
    collider.physics_ = this;
    collider.slot_ = slot.get();
    markChanged(*impl_, *slot);
    impl_->colliders.push_back(std::move(slot));
    impl_->membersChanged = true;
}

void PhysicsWorld::detach(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (slot->changed) std::erase(impl_->changed, slot);
    unplace(*impl_, *slot);
    eraseSlot(impl_->colliders, slot);
    impl_->membersChanged = true;
    collider.physics_ = nullptr;
    collider.slot_ = nullptr;
}

void PhysicsWorld::attach(RigidBody& body) {
    if (body.physics_) return;
    auto slot = std::make_unique<BodySlot>();
    slot->body = &body;
    body.physics_ = this;
    body.slot_ = slot.get();
    impl_->bodies.push_back(std::move(slot));
    // Its object's solid colliders become its parts.
    markCollidersOf(*impl_, body);
    impl_->membersChanged = true;
}

void PhysicsWorld::detach(RigidBody& body) {
    BodySlot* slot = body.slot_;
    forget(*slot);
    leaveWorld(*impl_, *slot);
    // Its parts stand alone from the next look at the world on.
    for (ColliderSlot* part : std::vector<ColliderSlot*>(slot->parts)) {
        unplace(*impl_, *part);
        markChanged(*impl_, *part);
    }
    for (auto& joint : impl_->joints)
        if (joint->own == slot || joint->connected == slot) joint->own = joint->connected = nullptr;
    eraseSlot(impl_->bodies, slot);
    impl_->membersChanged = true;
    body.physics_ = nullptr;
    body.slot_ = nullptr;
}

void PhysicsWorld::attach(RagdollJoint& joint) {
    if (joint.physics_) return;
    auto slot = std::make_unique<JointSlot>();
    slot->joint = &joint;
    joint.physics_ = this;
    joint.slot_ = slot.get();
    impl_->joints.push_back(std::move(slot));
    impl_->membersChanged = true;
}

void PhysicsWorld::detach(RagdollJoint& joint) {
    JointSlot* slot = joint.slot_;
    // The simulation must let go of the constraint before erasing the slot frees it.
    if (slot->constraint) impl_->dynamics.removeConstraint(slot->constraint.get());
    eraseSlot(impl_->joints, slot);
    impl_->membersChanged = true;
    joint.physics_ = nullptr;
    joint.slot_ = nullptr;
}

void PhysicsWorld::startLater(RagdollRig& rig) {
    impl_->rigsToStart.emplace_back(&rig);
    watch(rig);
}

void PhysicsWorld::noteChanged(Collider& collider) {
    if (collider.slot_) markChanged(*impl_, *collider.slot_);
}

void PhysicsWorld::noteChanged(RigidBody& body) {
    markCollidersOf(*impl_, body);
    impl_->bodiesMoved = true;
}

void PhysicsWorld::noteBodyMoved(const RigidBody& body) {
    // A body outside the simulation takes its object's pose as it enters: its moves until
    // then change nothing there (the people's limbs, which carry their ragdoll's bodies).
    if (body.slot_ && body.slot_->inWorld) impl_->bodiesMoved = true;
}

void PhysicsWorld::noteBodyChanged() {
    impl_->bodiesChanged = true;
}

void PhysicsWorld::sync() {
    Impl& w = *impl_;
    // In the order they joined, as a pass over all of them would meet them: Bullet is handed
    // the same changes in the same order whichever moved first, and simulates the same.
    std::vector<ColliderSlot*> changed;
    changed.swap(w.changed);
    std::sort(changed.begin(), changed.end(), joinedEarlier);
    bool bodiesToLookAt = w.membersChanged || w.bodiesMoved || w.bodiesChanged;
    for (ColliderSlot* slot : changed) {
        slot->changed = false;
        if (syncCollider(w, *slot)) bodiesToLookAt = true;
    }
    // The list keeps its room for the next time.
    changed.clear();
    if (w.changed.empty()) w.changed.swap(changed);
    // A scene holds hundreds of bodies and joints (every person's ragdoll) that take no part
    // until someone falls: they are gone over only when something about them changed.
    if (bodiesToLookAt) {
        for (auto& slot : w.bodies) syncBody(w, *slot);
        for (auto& slot : w.joints)
            if (!slot->constraint) Impl::buildJoint(w, *slot);
    }
    w.bodiesMoved = false;
    w.bodiesChanged = false;
    w.membersChanged = false;
}

void PhysicsWorld::syncIfChanged() {
    const Impl& w = *impl_;
    if (w.membersChanged || w.bodiesMoved || !w.changed.empty()) sync();
}

void PhysicsWorld::startRigs() {
    std::vector<Ref<RagdollRig>> rigs;
    // Emptied before the loop, so a rig queued while these start waits for the next step and
    // cannot disturb the iteration.
    rigs.swap(impl_->rigsToStart);
    for (const Ref<RagdollRig>& rig : rigs)
        if (rig) rig->giveSpawnImpulse();
}

void PhysicsWorld::writeBackBodies() {
    std::vector<std::pair<int, BodySlot*>> moved;
    for (auto& slot : impl_->bodies) {
        if (!slot->inWorld || slot->body->kinematic() || !slot->rigid->isActive()) continue;
        int depth = 0;
        for (const Object* o = slot->body->object().parent(); o; o = o->parent()) ++depth;
        moved.emplace_back(depth, slot.get());
    }
    // Parents first: a child's world pose is only final once its parent stands still.
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ColliderSlot*>& changed = impl_->changed;
    const std::size_t changedBefore = changed.size();
    for (const auto& [depth, slot] : moved) {
        Object& object = slot->body->object();
        const btTransform pose = slot->rigid->getWorldTransform() * slot->centerOfMass.inverse();
        object.setPosition(toGlm(pose.getOrigin()));
        object.setRotation(toGlm(pose.getRotation()));
        slot->followed = worldPoseOf(object);
    }
    // A body's own colliders lie where they lay on it, whatever the move: only those the moves
    // reached otherwise (on objects under the bodies) are to be looked at again.
    const auto ownPartMoved = [&](ColliderSlot* collider) {
        const bool own = collider->body &&
                         std::any_of(moved.begin(), moved.end(),
                                     [&](const auto& m) { return m.second == collider->body; });
        if (own) collider->changed = false;
        return own;
    };
    changed.erase(std::remove_if(changed.begin() + static_cast<std::ptrdiff_t>(changedBefore),
                                 changed.end(), ownPartMoved),
                  changed.end());
}

void PhysicsWorld::onPhysicsStep(World&, double stepSeconds) {
    sync();
    wakeRigsReached();
    syncIfChanged();
    startRigs();
    Impl& w = *impl_;
    if (w.untakenSteps > 0 && w.untakenStepSeconds != stepSeconds) takeUntakenSteps(w);
    // Nothing in the simulation: nothing to move, to come to rest or to touch a trigger.
    if (w.dynamics.getNumCollisionObjects() == 0) {
        w.untakenStepSeconds = stepSeconds;
        ++w.untakenSteps;
        return;
    }
    forgetRaysThroughSimulatedBodies(w, false);
    w.dynamics.stepSimulation(static_cast<btScalar>(stepSeconds), 0);
    writeBackBodies();
    settleRigs(stepSeconds);
    syncIfChanged();
    w.dynamics.updateAabbs();
    forgetRaysThroughSimulatedBodies(w, true);
    reportContacts();
}

}  // namespace longshot

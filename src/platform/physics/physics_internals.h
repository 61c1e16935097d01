// Bullet-side records of the physics world: what each collider, body and joint is inside the
// simulation, and the simulation itself. Only the physics sources include this file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/object.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll_rig.h"

namespace longshot {
namespace physics_detail {

// What a Bullet collision object's user pointer points at.
enum class SlotKind : int { Collider = 1, Body = 2 };

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Pose&) const = default;
};
Pose worldPoseOf(const Object& object);
btTransform toTransform(const Pose& pose);

// What a collider's Bullet shape was made from; any change makes a new shape.
struct ShapeKey {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    glm::vec3 halfExtents{0.0f};
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

struct BodySlot;
struct RigWatch;

struct ColliderSlot {
    Collider* collider = nullptr;
    std::uint64_t id = 0;  // never reused, so a remembered contact cannot match a newcomer
    std::unique_ptr<btConvexShape> shape;
    ShapeKey key;
    // In the world either alone, as a collision object of its own, or as a part of the body
    // on its object (solid colliders of an object with a rigid body).
    std::unique_ptr<btCollisionObject> alone;
    Pose alonePose;  // world pose given to `alone`
    BodySlot* body = nullptr;
    Pose partPose;  // pose in the body's object frame
    // Waiting in the physics world's list of colliders to look at again.
    bool changed = false;
    // Trigger volumes: the colliders touched at the last step, and the pose of that step.
    std::vector<std::uint64_t> touching;
    std::optional<btTransform> lastStepPose;
};

struct BodySlot {
    RigidBody* body = nullptr;
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderSlot*> parts;
    btTransform centerOfMass = btTransform::getIdentity();  // in the object's frame
    Pose followed;  // the object pose the body last took from or gave to its object
    bool inWorld = false;
    bool partsChanged = true;
    bool settingsChanged = false;
    // A part of a ragdoll come to rest: out of the simulation, its colliders standing still
    // where it lay, until the game pushes it or something moving reaches it.
    bool frozen = false;
    RigWatch* rig = nullptr;  // the watch of the ragdoll it is a part of, if any
};

// A ray cast before, with its answer, kept while nothing changes where it passes: the line of
// sight asks the same question on every fixed step while the view stands still.
struct KeptRay {
    btVector3 from, to;  // the ray as Bullet casts it
    std::uint32_t layerMask = 0;
    std::optional<RayHit> hit;
    // Where a change can alter the answer: from the origin to the hit, or the whole ray.
    btVector3 reachedTo;
};

// A ragdoll watched until it has come to rest, then frozen.
struct RigWatch {
    Ref<RagdollRig> rig;
    std::vector<BodySlot*> parts;    // found once its parts are in the simulation
    std::vector<btTransform> still;  // where each part was when it last moved visibly
    double stillFor = 0.0;           // game seconds since then
    bool frozen = false;
    // While frozen: the boxes of the colliders where the parts lie, found at the first look.
    std::vector<std::pair<btVector3, btVector3>> lying;
};

struct JointSlot {
    RagdollJoint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodySlot* own = nullptr;
    BodySlot* connected = nullptr;
};

// Marks the colliders on the body's object to be looked at again: they are its parts or stand
// alone, as the body takes part or not.
void markCollidersOf(PhysicsWorld::Impl& w, const RigidBody& body);

// Lets go of the kept rays that pass through the object's box: called just before and just
// after the object comes, goes or moves in the simulation. Trigger volumes, which rays pass
// through, change no answer.
void forgetRaysThrough(PhysicsWorld::Impl& w, const btCollisionObject& object);

// The collider behind a collision object; `childIndex` picks a part of a body (-1: unknown).
ColliderSlot* colliderAt(const btCollisionObject* object, int childIndex);
// The scene object a collision object stands for.
Object* objectOf(const btCollisionObject* object);

}  // namespace physics_detail

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    static physics_detail::BodySlot* slotOf(const RigidBody& body);
    static physics_detail::ColliderSlot* slotOf(const Collider& collider);
    // Gives a body entering the simulation what was asked of it while it was out.
    static void handOverPending(RigidBody& body, btRigidBody& rigid);
    // Ties the joint's two bodies together once both are in the simulation.
    static void buildJoint(Impl& w, physics_detail::JointSlot& slot);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;

    std::vector<std::unique_ptr<physics_detail::ColliderSlot>> colliders;
    std::vector<std::unique_ptr<physics_detail::BodySlot>> bodies;
    std::vector<std::unique_ptr<physics_detail::JointSlot>> joints;
    std::vector<std::unique_ptr<physics_detail::RigWatch>> rigs;
    std::vector<Ref<RagdollRig>> rigsToStart;
    std::uint64_t nextColliderId = 1;
    // What changed since the last sync: colliders to look at again, whether a body's object
    // moved, and whether colliders, bodies or joints came or went. When none, the simulation
    // is still in line with the scene.
    std::vector<physics_detail::ColliderSlot*> changed;
    // A body in the simulation moved; a body's settings or whether it is shown changed. The
    // bodies and joints are looked at only when one of these, a change of members, or a
    // collider that is or becomes a body's part says so.
    bool bodiesMoved = false;
    bool bodiesChanged = false;
    bool membersChanged = true;
    // The trigger volumes in the world, in the order they joined: each step tests them.
    std::vector<physics_detail::ColliderSlot*> triggers;
    std::vector<physics_detail::KeptRay> keptRays;  // the most recent first
    // Steps of a simulation that holds nothing, not taken yet: a scene without colliders (a
    // menu, a loading screen) costs none, and one that gets its first member takes them first,
    // so that it goes on as if it had taken each (Bullet counts its steps even when empty).
    int untakenSteps = 0;
    double untakenStepSeconds = 0.0;
};

namespace physics_detail {
// Called before anything joins the simulation, and before a step of another length.
void takeUntakenSteps(PhysicsWorld::Impl& w);
}  // namespace physics_detail

}  // namespace longshot

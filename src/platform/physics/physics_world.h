// The physics world: one Bullet simulation for the running scene. It takes its turn on every
// fixed step (colliders follow their objects, bodies move, trigger volumes report contacts)
// and answers ray casts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/world.h"

namespace longshot {

class Collider;
class RigidBody;
class RagdollJoint;
class RagdollRig;
namespace physics_detail {
struct BodySlot;
struct RigWatch;
}  // namespace physics_detail

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;

// The closest solid collider along a ray.
struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;  // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;  // from the ray's origin to `point`
};

class PhysicsWorld : public FrameSystem {
public:
    static constexpr float kGravity = 9.81f;  // units per second squared, downwards

    // Joins `world` as one of its systems, and takes in the colliders and bodies of a scene
    // already running. It leaves the world again when destroyed, so it must not outlive it.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of `world`, or null when it has none.
    static PhysicsWorld* of(const World& world);

    void onSceneLoaded(World& world, Scene& scene) override;
    void onPhysicsStep(World& world, double stepSeconds) override;

    // The closest solid, shown, switched-on collider that the ray from `origin` along
    // `direction` meets within `maxDistance`, on a layer in `layerMask` (bit 1 << layer).
    // Trigger volumes let rays through. Colliders are where their objects are now, at the
    // sizes they have now.
    std::optional<RayHit> rayCast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  std::uint32_t layerMask = kAllLayers);

    struct Impl;

private:
    friend class Collider;
    friend class RigidBody;
    friend class RagdollJoint;
    friend class RagdollRig;

    void attach(Collider& collider);
    void detach(Collider& collider);
    // The collider moved, was shown or hidden, switched, or changed its size: it is looked at
    // again at the next sync.
    void noteChanged(Collider& collider);
    // Whether a body takes part changed: the colliders of its object are looked at again.
    void noteChanged(RigidBody& body);
    // A body's object moved (by the game, or by the simulation's write-back).
    void noteBodyMoved(const RigidBody& body);
    // A body's settings changed, or its object was shown or hidden.
    void noteBodyChanged();
    void attach(RigidBody& body);
    void detach(RigidBody& body);
    void attach(RagdollJoint& joint);
    void detach(RagdollJoint& joint);
    void startLater(RagdollRig& rig);

    // Ragdolls at rest (ragdoll_rest.cpp): watched until every part sleeps or has stayed put
    // for a while, then frozen out of the simulation, their colliders standing where they lie;
    // woken when the game pushes a part or a moving body reaches one.
    void watch(RagdollRig& rig);
    void settleRigs(double stepSeconds);
    void wakeRigsReached();
    void wake(RigidBody& body);
    void freeze(physics_detail::RigWatch& watch, bool frozen);
    void forget(physics_detail::BodySlot& part);

    // Brings the simulation in line with the scene: who is in, shapes, poses, for the
    // colliders that changed and every body. The second form does nothing when nothing was
    // moved, shown, hidden, switched, resized, added or removed since the last time.
    void sync();
    void syncIfChanged();
    void startRigs();
    void writeBackBodies();
    // Finds what each trigger volume began to touch since the last step, then tells them.
    void reportContacts();
    void adoptScene(Scene& scene);
    void releaseAll();

    World& world_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace longshot

// Bodies in space: colliders, rigid bodies and ragdoll rigs, the scene's colliders listed with
// their places, and the physics world of the running scene with its ray casts.
#pragma once

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_listing.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/physics/rigid_body.h"

namespace longshot {

// The physics world of the current scene; null without one (a menu scene).
inline PhysicsWorld* physicsOf(const World& world) {
    return PhysicsWorld::of(world);
}

}  // namespace longshot

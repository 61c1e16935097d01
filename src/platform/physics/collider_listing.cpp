// The colliders of a scene with their places in the world.
#include "platform/physics/collider_listing.h"

namespace longshot {

// Walks the tree under each scene root in turn and records every active collider's world shape,
// box and flags as they are at the call; the entries point to the colliders and objects without
// owning them, so they must not outlive them.
std::vector<PlacedCollider> listColliders(const Scene& scene) {
    std::vector<const Collider*> colliders;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->collectInChildren(colliders);
    std::vector<PlacedCollider> placed;
    for (const Collider* collider : colliders) {
        // Trigger volumes pass this test as well and are told apart only by their flag.
        if (!collider->active()) continue;
        PlacedCollider entry;
        entry.collider = collider;
        entry.object = &collider->object();
        entry.shape = collider->worldShape();
        entry.bounds = boundsOf(entry.shape);
        entry.trigger = collider->trigger();
        entry.walkable = collider->walkable;
        entry.navObstacle = collider->navObstacle;
        placed.push_back(entry);
    }
    return placed;
}

}  // namespace longshot

// The colliders of a scene with their places in the world, for the navigation mesh builder.
// It reads the scene itself, so it works on a scene that has not begun.
#pragma once

#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace longshot {

struct PlacedCollider {
    const Collider* collider = nullptr;
    const Object* object = nullptr;
    WorldShape shape;
    Bounds bounds;  // the axis-aligned world box around the shape
    bool trigger = false;
    bool walkable = false;
    bool navObstacle = false;
};

// Every switched-on collider of a shown object, in scene order.
std::vector<PlacedCollider> listColliders(const Scene& scene);

}  // namespace longshot

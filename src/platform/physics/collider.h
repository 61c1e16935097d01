// Colliders: the box, sphere and capsule volumes of an object, solid or trigger, that rays hit,
// trigger volumes touch and rigid bodies are made of. They follow their object every fixed step.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace longshot {

template <class T>
class ClassTable;
class PhysicsWorld;
namespace physics_detail {
struct ColliderSlot;
}

enum class ColliderShapeKind { Box, Sphere, Capsule };

// A collider placed in the world, in world units.
struct WorldShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    glm::vec3 center{0.0f};                      // world position of the shape's centre
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world rotation; a capsule's axis is its local Y
    // Box: half its sizes. Sphere: the radius on every axis. Capsule: (radius, half its whole
    // length from cap to cap, radius).
    glm::vec3 halfExtents{0.5f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// The axis-aligned world box around a placed shape.
Bounds boundsOf(const WorldShape& shape);

class Collider : public Component {
public:
    glm::vec3 center{0.0f};  // in the object's own units
    bool trigger = false;    // a trigger volume reports contacts and stops nothing
    // Read by the navigation mesh builder: floors to walk on, and things that cut holes in them.
    bool walkable = false;
    bool navObstacle = false;

    virtual ColliderShapeKind shapeKind() const = 0;
    // Where the collider is now, from its object's world position, rotation and scale.
    WorldShape worldShape() const;
    // The same shape in its object's frame: sizes in world units, no object turn or position.
    WorldShape shapeInObject() const;
    // Switched on and its object shown: it takes part in the world.
    bool active() const;

    void onAttach() override;
    void onDetach() override;

protected:
    // Half extents as WorldShape describes them, for an object of this world scale.
    virtual glm::vec3 halfExtentsAt(glm::vec3 worldScale) const = 0;
    // Turns the collider's frame so that its main axis is local Y (capsules).
    virtual glm::quat axisTurn() const { return {1.0f, 0.0f, 0.0f, 0.0f}; }

    template <class T>
    static void describeCommon(ClassTable<T>& t);

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    physics_detail::ColliderSlot* slot_ = nullptr;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Box; }
    static void describe(ClassTable<BoxCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Sphere; }
    static void describe(ClassTable<SphereCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // from cap to cap; never shorter than the two caps
    int direction = 1;    // the object's axis the capsule lies along: 0 X, 1 Y, 2 Z

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Capsule; }
    void onAttach() override;
    static void describe(ClassTable<CapsuleCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;
    glm::quat axisTurn() const override;

private:
    int axisIndex() const;
};

}  // namespace longshot

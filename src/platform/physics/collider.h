// Colliders: the box, sphere and capsule volumes of an object, solid or trigger, that rays hit,
// trigger volumes touch and rigid bodies are made of. They follow their object: the physics
// world hears of each move, show, switch and change of size and takes it up before its next
// fixed step or ray cast.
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
    // In the object's own units.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    // A trigger volume reports contacts and stops nothing.
    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Read by the navigation mesh builder as a scene loads: floors to walk on, and things that
    // cut holes in them. The physics world takes no notice of them.
    bool walkable = false;
    bool navObstacle = false;

    virtual ColliderShapeKind shapeKind() const = 0;
    // Where the collider is now, from its object's world position, rotation and scale.
    WorldShape worldShape() const;
    // The same shape in its object's frame: sizes in world units, no object turn or position.
    WorldShape shapeInObject() const;
    // Switched on and its object shown: it takes part in the world.
    bool active() const;

    void setEnabled(bool on) override;
    void onAttach() override;
    void onDetach() override;
    void onShownChanged() override;
    void onMoved() override;
    bool hearsMoves() const override { return true; }

protected:
    // Half extents as WorldShape describes them, for an object of this world scale.
    virtual glm::vec3 halfExtentsAt(glm::vec3 worldScale) const = 0;
    // Turns the collider's frame so that its main axis is local Y (capsules).
    virtual glm::quat axisTurn() const { return {1.0f, 0.0f, 0.0f, 0.0f}; }
    // Its size, centre or kind changed, or whether it takes part: the physics world looks at it
    // again before its next fixed step or ray cast.
    void changed();

    template <class T>
    static void describeCommon(ClassTable<T>& t);

private:
    friend class PhysicsWorld;
    glm::vec3 center_{0.0f};
    bool trigger_ = false;
    PhysicsWorld* physics_ = nullptr;
    physics_detail::ColliderSlot* slot_ = nullptr;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Box; }
    static void describe(ClassTable<BoxCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;

private:
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Sphere; }
    static void describe(ClassTable<SphereCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // From cap to cap; never shorter than the two caps.
    float height() const { return height_; }
    void setHeight(float height);
    // The object's axis the capsule lies along: 0 X, 1 Y, 2 Z.
    int direction() const { return direction_; }
    void setDirection(int direction);

    ColliderShapeKind shapeKind() const override { return ColliderShapeKind::Capsule; }
    void onAttach() override;
    static void describe(ClassTable<CapsuleCollider>& t);

protected:
    glm::vec3 halfExtentsAt(glm::vec3 worldScale) const override;
    glm::quat axisTurn() const override;

private:
    int axisIndex() const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace longshot

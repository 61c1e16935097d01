// Collider shapes in world units, their bounds, and their joining and leaving the physics world.
#include "platform/physics/collider.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/class_table.h"

namespace longshot {

namespace {
// Non-uniform scales have no true sphere, so callers take the biggest component: a scale of (1, 3,
// 2) gives 3.
float largest(glm::vec3 v) {
    return std::max({v.x, v.y, v.z});
}
}  // namespace

// The reach is the half size of the enclosing box, measured from the shape's centre. A sphere's
// reach ignores rotation, since it holds the radius on every axis.
Bounds boundsOf(const WorldShape& shape) {
    const glm::mat3 turn = glm::mat3_cast(shape.rotation);
    glm::vec3 reach{0.0f};
    if (shape.kind == ColliderShapeKind::Sphere) {
        reach = shape.halfExtents;
    } else if (shape.kind == ColliderShapeKind::Box) {
        // Each turned axis adds its absolute share, so the farthest corner is covered. Half
        // extents (1, 1, 1) turned 45 degrees about Y reach about (1.41, 1, 1.41).
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(turn[axis]) * shape.halfExtents[axis];
    } else {
        // The segment between the caps' centres, widened by the radius.
        const float radius = shape.halfExtents.x;
        // With radius 0.5 and half length 1 lying along X, the segment gives (0.5, 0, 0) and the
        // radius widens it to (1, 0.5, 0.5).
        reach = glm::abs(turn[1]) * (shape.halfExtents.y - radius) + glm::vec3(radius);
    }
    return {shape.center - reach, shape.center + reach};
}

WorldShape Collider::shapeInObject() const {
    // The product of the scales up the tree: steady however the object turns, unlike the
    // lengths of the world matrix's columns.
    const glm::vec3 scale = glm::abs(object().worldScale());
    WorldShape shape;
    shape.kind = shapeKind();
    shape.center = center * scale;
    shape.rotation = axisTurn();
    shape.halfExtents = halfExtentsAt(scale);
    return shape;
}

WorldShape Collider::worldShape() const {
    WorldShape shape = shapeInObject();
    const glm::quat turn = object().rotation();
    // The centre is already scaled, so it only needs the object's turn and then its position.
    shape.center = object().position() + turn * shape.center;
    shape.rotation = turn * shape.rotation;
    return shape;
}

bool Collider::active() const {
    return enabled() && object().shown();
}

void Collider::onAttach() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->attach(*this);
}

void Collider::onDetach() {
    // The pointer is null when the collider never joined a physics world or that world has let go
    // of it; there is then nothing to leave.
    if (physics_) physics_->detach(*this);
}

template <class T>
void Collider::describeCommon(ClassTable<T>& t) {
    t.field("center", &Collider::center);
    t.field("trigger", &Collider::trigger);
    t.field("walkable", &Collider::walkable);
    t.field("navObstacle", &Collider::navObstacle);
}

glm::vec3 BoxCollider::halfExtentsAt(glm::vec3 worldScale) const {
    return glm::abs(size) * worldScale * 0.5f;
}

void BoxCollider::describe(ClassTable<BoxCollider>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider::size);
}

glm::vec3 SphereCollider::halfExtentsAt(glm::vec3 worldScale) const {
    return glm::vec3(std::abs(radius) * largest(worldScale));
}

void SphereCollider::describe(ClassTable<SphereCollider>& t) {
    describeCommon(t);
    t.field("radius", &SphereCollider::radius);
}

int CapsuleCollider::axisIndex() const {
    return direction == 0 || direction == 2 ? direction : 1;
}

// With radius 0.5, height 2, direction 0 and scale (3, 1, 2), the wider cross scale is 2, so the
// radius is 1, the half length is 3 and the result is (1, 3, 1).
glm::vec3 CapsuleCollider::halfExtentsAt(glm::vec3 worldScale) const {
    const int axis = axisIndex();
    const float across = std::max(worldScale[(axis + 1) % 3], worldScale[(axis + 2) % 3]);
    const float worldRadius = std::abs(radius) * across;
    // The half length never drops below the radius, so the segment between the caps cannot turn
    // negative; a capsule that is too short becomes a sphere.
    const float halfLength = std::max(std::abs(height) * worldScale[axis] * 0.5f, worldRadius);
    return {worldRadius, halfLength, worldRadius};
}

glm::quat CapsuleCollider::axisTurn() const {
    glm::vec3 along{0.0f};
    along[axisIndex()] = 1.0f;
    return glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), along);
}

void CapsuleCollider::onAttach() {
    // Only a warning: the field keeps its value, and axisIndex() falls back to 1 whenever it is
    // read.
    if (direction < 0 || direction > 2)
        logWarning("CapsuleCollider on " + object().path() + ": direction " +
                   std::to_string(direction) + " is not 0, 1 or 2; it lies along Y");
    Collider::onAttach();
}

void CapsuleCollider::describe(ClassTable<CapsuleCollider>& t) {
    describeCommon(t);
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
}

}  // namespace longshot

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
float largest(glm::vec3 v) {
    return std::max({v.x, v.y, v.z});
}
}  // namespace

// `reach` is half the size of the upright box around the turned shape, measured from its centre
// along each world axis.
Bounds boundsOf(const WorldShape& shape) {
    const glm::mat3 turn = glm::mat3_cast(shape.rotation);
    glm::vec3 reach{0.0f};
    if (shape.kind == ColliderShapeKind::Sphere) {
        reach = shape.halfExtents;
    } else if (shape.kind == ColliderShapeKind::Box) {
        // Each turned axis adds its absolute share. Half extents (2, 1, 1) turned 45 degrees about
        // Y reach 0.707 * 2 + 0.707 * 1, about 2.12, along X.
        for (int axis = 0; axis < 3; ++axis)
            reach += glm::abs(turn[axis]) * shape.halfExtents[axis];
    } else {
        // The segment between the caps' centres, widened by the radius.
        const float radius = shape.halfExtents.x;
        // The capsule's own length runs along its Y. With radius 0.5 and half length 1, turned to
        // lie along X, the reach is (1, 0.5, 0.5).
        reach = glm::abs(turn[1]) * (shape.halfExtents.y - radius) + glm::vec3(radius);
    }
    return {shape.center - reach, shape.center + reach};
}

// Scale is already worked into the centre and the half extents, so worldShape only has to add the
// object's turn and position.
WorldShape Collider::shapeInObject() const {
    // The product of the scales up the tree: steady however the object turns, unlike the
    // lengths of the world matrix's columns.
    const glm::vec3 scale = glm::abs(object().worldScale());
    WorldShape shape;
    shape.kind = shapeKind();
    shape.center = center_ * scale;
    shape.rotation = axisTurn();
    shape.halfExtents = halfExtentsAt(scale);
    return shape;
}

WorldShape Collider::worldShape() const {
    WorldShape shape = shapeInObject();
    const glm::quat turn = object().rotation();
    shape.center = object().position() + turn * shape.center;
    // The shape's own turn applies first, then the object's; swapping the factors would tip a
    // capsule lying along X or Z the wrong way.
    shape.rotation = turn * shape.rotation;
    return shape;
}

bool Collider::active() const {
    return enabled() && object().shown();
}

// With no physics world joined there is nobody to tell. The new value is simply kept, since shapes
// are worked out from the fields whenever they are asked for.
void Collider::changed() {
    if (physics_) physics_->noteChanged(*this);
}

void Collider::setCenter(glm::vec3 center) {
    center_ = center;
    changed();
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    changed();
}

void Collider::setEnabled(bool on) {
    // The base class goes first, so that active() already answers for the new state when the
    // physics world is told.
    Component::setEnabled(on);
    changed();
}

void Collider::onShownChanged() {
    changed();
}

void Collider::onMoved() {
    changed();
}

void Collider::onAttach() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->attach(*this);
}

// Leaves through the stored pointer, the world actually joined, and does nothing if there was
// none.
void Collider::onDetach() {
    if (physics_) physics_->detach(*this);
}

template <class T>
void Collider::describeCommon(ClassTable<T>& t) {
    t.property("center", &Collider::center, &Collider::setCenter);
    t.property("trigger", &Collider::trigger, &Collider::setTrigger);
    // Plain fields, unlike the two properties above: setting them does not call changed(), as they
    // matter to the walkable mesh and not to the collision shape.
    t.field("walkable", &Collider::walkable);
    t.field("navObstacle", &Collider::navObstacle);
}

void BoxCollider::setSize(glm::vec3 size) {
    size_ = size;
    changed();
}

glm::vec3 BoxCollider::halfExtentsAt(glm::vec3 worldScale) const {
    return glm::abs(size_) * worldScale * 0.5f;
}

void BoxCollider::describe(ClassTable<BoxCollider>& t) {
    describeCommon(t);
    t.property("size", &BoxCollider::size, &BoxCollider::setSize);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

// The largest scale counts on all axes, so the shape stays a sphere: radius 0.5 at scale (1, 2, 3)
// becomes 1.5.
glm::vec3 SphereCollider::halfExtentsAt(glm::vec3 worldScale) const {
    return glm::vec3(std::abs(radius_) * largest(worldScale));
}

void SphereCollider::describe(ClassTable<SphereCollider>& t) {
    describeCommon(t);
    t.property("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    changed();
}

void CapsuleCollider::setDirection(int direction) {
    direction_ = direction;
    changed();
}

// Any value but 0 or 2 means Y. Size and turn both ask here, so they agree on the axis and never
// index a vector out of range.
int CapsuleCollider::axisIndex() const {
    return direction_ == 0 || direction_ == 2 ? direction_ : 1;
}

// The result is laid out along Y, and axisTurn brings it onto the real axis. Radius 0.5, height 2
// and direction 0 at scale (3, 1, 2) give across 2, radius 1 and half length 3. A height below
// twice the radius is raised to it, leaving a sphere, so boundsOf never sees a negative segment.
glm::vec3 CapsuleCollider::halfExtentsAt(glm::vec3 worldScale) const {
    const int axis = axisIndex();
    const float across = std::max(worldScale[(axis + 1) % 3], worldScale[(axis + 2) % 3]);
    const float worldRadius = std::abs(radius_) * across;
    const float halfLength = std::max(std::abs(height_) * worldScale[axis] * 0.5f, worldRadius);
    return {worldRadius, halfLength, worldRadius};
}

// The shortest turn from Y onto the chosen axis: none for Y itself, a quarter turn for X or Z.
glm::quat CapsuleCollider::axisTurn() const {
    glm::vec3 along{0.0f};
    along[axisIndex()] = 1.0f;
    return glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), along);
}

// A bad direction is reported here and not in setDirection; the collider still joins the physics
// world.
void CapsuleCollider::onAttach() {
    if (direction_ < 0 || direction_ > 2)
        logWarning("CapsuleCollider on " + object().path() + ": direction " +
                   std::to_string(direction_) + " is not 0, 1 or 2; it lies along Y");
    Collider::onAttach();
}

void CapsuleCollider::describe(ClassTable<CapsuleCollider>& t) {
    describeCommon(t);
    t.property("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius);
    t.property("height", &CapsuleCollider::height, &CapsuleCollider::setHeight);
    t.property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

}  // namespace longshot

// The impact camera's place: a ring of candidate places around the victim, tried in order.
#include "mission/impact_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "characters/character_generic_handler.h"
#include "characters/do_not_kill_cafcs.h"
#include "platform/runtime/physics.h"

namespace longshot {
namespace {

bool isCharacter(const Object& object) {
    return object.get<CharacterGenericHandler>() || object.get<DoNotKillCafcs>();
}

// Undoing the shape's rotation puts the point in the shape's own frame, so each case can test
// against straight axes. For a capsule with half extents x 0.3 and y 0.9 the axis reaches 0.6 each
// way; a point at local height 0.8 is 0.2 from the axis end and so inside.
bool contains(const WorldShape& shape, glm::vec3 point, float clearance) {
    const glm::vec3 local = glm::inverse(shape.rotation) * (point - shape.center);
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return glm::all(glm::lessThanEqual(glm::abs(local), shape.halfExtents + clearance));
        case ColliderShapeKind::Sphere:
            return glm::length(local) <= shape.halfExtents.x + clearance;
        case ColliderShapeKind::Capsule: {
            const float radius = shape.halfExtents.x;
            // The floor of zero turns a capsule shorter than its own width into a sphere and keeps
            // the clamp's bounds in order, which std::clamp requires.
            const float reach = std::max(shape.halfExtents.y - radius, 0.0f);
            const glm::vec3 nearestOnAxis(0.0f, std::clamp(local.y, -reach, reach), 0.0f);
            return glm::distance(local, nearestOnAxis) <= radius + clearance;
        }
    }
    return false;
}

// Where the victim stands: the character's own origin is at its feet; scenery has no feet,
// so the point under the hit part at a person's height stands in.
glm::vec3 feetOf(const Object& subject, const Object& hitPart) {
    // The lift ends the sight line above the ground, where the floor's collider could otherwise be
    // the first thing hit.
    if (isCharacter(subject)) return subject.position() + glm::vec3(0.0f, 0.3f, 0.0f);
    return hitPart.position();
}

bool isInsideAny(const std::vector<PlacedCollider>& colliders, glm::vec3 point, float clearance) {
    for (const PlacedCollider& placed : colliders)
        if (!placed.trigger && contains(placed.shape, point, clearance)) return true;
    return false;
}

}  // namespace

// The walk begins with the hit part itself and stops at the nearest character above it, so a hit
// on a limb counts for the whole body. The result refers to an object in the scene, not a copy.
const Object& impactSubject(const Object& hitPart) {
    for (const Object* part = &hitPart; part; part = part->parent())
        if (isCharacter(*part)) return *part;
    return hitPart;
}

// The ray goes no further than the point, so things behind it do not count. Meeting the subject
// first, or a part below it, counts as seeing it.
bool seesClearly(PhysicsWorld& physics, glm::vec3 eye, glm::vec3 point, const Object& subject) {
    const glm::vec3 line = point - eye;
    const float length = glm::length(line);
    // An eye on the point itself has no direction, and the division below would be by zero.
    if (length <= 0.0f) return true;
    const std::optional<RayHit> hit = physics.rayCast(eye, line / length, length);
    return !hit || hit->object == &subject || hit->object->isDescendantOf(&subject);
}

bool isInsideCollider(const Scene& scene, glm::vec3 point, float clearance) {
    return isInsideAny(listColliders(scene), point, clearance);
}

// Distance is the outer loop and turn the inner, so each angle and height is tried at the middle
// distance before the camera comes nearer or goes farther. With the default range the distances
// are 4.25, 2.5 and 6, giving at most 90 places.
glm::vec3 chooseImpactViewpoint(PhysicsWorld& physics, const Object& hitPart,
                                glm::vec3 shotDirection, const ImpactViewRange& range) {
    const Object& subject = impactSubject(hitPart);
    const glm::vec3 focus = hitPart.position();
    const glm::vec3 feet = feetOf(subject, hitPart);
    glm::vec3 towardShooter(-shotDirection.x, 0.0f, -shotDirection.z);
    // A shot straight up or down has no level part to normalize, so a fixed direction takes its
    // place.
    if (glm::length(towardShooter) < 1e-4f) towardShooter = {0.0f, 0.0f, -1.0f};
    towardShooter = glm::normalize(towardShooter);

    // Three-quarter views from the shooter's side first, then the sides, then behind.
    constexpr float kTurns[] = {55, -55, 90, -90, 25, -25, 130, -130, 0, 180};
    // Listed once for the whole search, which is why the loop calls isInsideAny and not
    // isInsideCollider, which lists the colliders anew on each call.
    const std::vector<PlacedCollider> colliders = listColliders(hitPart.scene());
    const float middle = (range.nearest + range.farthest) * 0.5f;
    const float distances[] = {middle, range.nearest, range.farthest};
    constexpr float kHeights[] = {0.8f, 1.8f, 0.2f};
    for (float distance : distances) {
        for (float height : kHeights) {
            for (float turn : kTurns) {
                const glm::vec3 around =
                    glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) * towardShooter;
                const glm::vec3 eye = focus + around * distance + glm::vec3(0.0f, height, 0.0f);
                if (isInsideAny(colliders, eye, range.clearance)) continue;
                if (seesClearly(physics, eye, focus, subject) &&
                    seesClearly(physics, eye, feet, subject))
                    return eye;
            }
        }
    }
    // The shot came this way, so its path is open as far back as the nearest distance.
    return focus + glm::normalize(-shotDirection) * range.nearest +
           glm::vec3(0.0f, range.clearance, 0.0f);
}

}  // namespace longshot

// Where the impact camera stands to watch the end of a shot: near enough that the fall fills a
// good part of the view, with nothing between it and the one who falls, and never inside
// anything solid.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

struct ImpactViewRange {
    float nearest = 2.5f;    // units from what was hit; nearer, the fall runs off the view
    float farthest = 6.0f;   // farther, it is a small figure in a wide shot
    float clearance = 0.3f;  // room kept between the camera and any collider
};
inline constexpr ImpactViewRange kImpactViewRange{};

// The character (or, for scenery, the object itself) that a contact with `hitPart` is about.
const Object& impactSubject(const Object& hitPart);

// Whether the line from `eye` to `point` reaches it without meeting a collider other than
// those of `subject` and its parts.
bool seesClearly(PhysicsWorld& physics, glm::vec3 eye, glm::vec3 point, const Object& subject);

// Whether `point` lies within `clearance` of a switched-on, solid collider of a shown object.
bool isInsideCollider(const Scene& scene, glm::vec3 point, float clearance);

// A place to watch `hitPart` and its character fall from, for a shot that flew along
// `shotDirection`: beside and a little ahead of the victim from the shooter's side where that
// is open, otherwise the first of a ring of places around it that sees the hit part and the
// victim's feet. With nowhere open, back along the shot's own path, which is clear.
glm::vec3 chooseImpactViewpoint(PhysicsWorld& physics, const Object& hitPart,
                                glm::vec3 shotDirection,
                                const ImpactViewRange& range = kImpactViewRange);

}  // namespace longshot

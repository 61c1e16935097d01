// What the content tests hold every walk in a mission scene to, whoever walks it and however:
// a path walked as its path mover steps it, the solid props a walker keeps clear of, how far
// he may be for a fair shot and whether the rifle sees him.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/harness/harness.h"
#include "platform/physics/collider.h"

namespace longshot::walking {

// Farther than this a person on a phone screen is no longer a fair shot.
inline constexpr float kLongestShot = 130.0f;
// The least game time a walker needs to reach the end of his walk, so that a careful player
// has the time to line up his shots.
inline constexpr double kLeastTimeToRule = 15.0;
// The longest frame the game plays in (the autoplay's); the path mover's steps are widest there.
inline constexpr double kLongestFrame = 1.0 / 40.0;
// Half the width of a person across the arms, and what his path keeps clear of props beyond it.
inline constexpr float kBodyHalfWidth = 0.3f;
inline constexpr float kPropMargin = 0.2f;
// From his feet up to the top of his head.
inline constexpr float kBodyLowest = 0.05f;
inline constexpr float kBodyHeight = 1.9f;
// A protected person leaves at this distance from his destination; his walk must come this much
// nearer still, so that a longer frame or a slower machine cannot carry him past.
inline constexpr float kSafeDistance = 3.0f;
inline constexpr float kSafeMargin = 0.5f;
// Part of his walk a target must be in sight of the rifle for.
inline constexpr float kLeastInSight = 0.8f;

bool isUnder(const Object* object, const Object* ancestor);

// The waypoints of a person's path mover; none without a path of two points or more.
const std::vector<glm::vec3>* waypointsOf(const Object& person);

// One loop of a person's path as his own mover walks it in the longest frames: the position after
// each of the mover's steps, from the path's start until the mover comes round to it again. None
// without a path. The person is put back where he was.
std::vector<glm::vec3> walkedLoop(Harness& harness, Object& person, float speed);

float closestApproach(const std::vector<glm::vec3>& path, glm::vec3 point);

// A solid volume people must walk round: an upright cylinder or a box, as its world bounds.
struct Obstacle {
    const Object* object;
    Bounds bounds;
    bool upright;  // a capsule standing on end: round in plan
};

// Whether a person standing at `feet` keeps his half-width and the margin clear of it.
bool keepsClear(glm::vec3 feet, const Obstacle& obstacle);

// The active solid colliders of the scene that stand still: not those of the people, the
// wanderers or anything else that walks or drives.
std::vector<Obstacle> standingObstacles(const Scene& scene);

// Whether a ray from the rifle at `rifle` meets the person's own torso first.
bool seenFrom(Harness& harness, glm::vec3 rifle, const Object& person);

}  // namespace longshot::walking

// The content tests' checks of a walk.
#include "walking_checks.h"

#include <algorithm>
#include <cmath>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/characters_ai.h"
#include "characters/do_not_kill_cafcs.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics_world.h"

namespace longshot::walking {

// Turns a person's path mover and the scene's colliders into plain data that a test can measure:
// walkedLoop() steps the mover through one loop and gives positions, which closestApproach() and
// keepsClear() can judge against a point or an obstacle from standingObstacles(). waypointsOf()
// decides who has a path, and isUnder(), for which an object lies under itself too, lets
// seenFrom() accept a hit on a body part.
bool isUnder(const Object* object, const Object* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

const std::vector<glm::vec3>* waypointsOf(const Object& person) {
    const BezierMover* mover = person.get<BezierMover>();
    const AIWayPoints* points = mover && mover->waypointscontainer
                                    ? mover->waypointscontainer->get<AIWayPoints>()
                                    : nullptr;
    return points && points->waypoints.size() >= 2 ? &points->waypoints : nullptr;
}

std::vector<glm::vec3> walkedLoop(Harness& harness, Object& person, float speed) {
    std::vector<glm::vec3> steps;
    BezierMover* mover = person.get<BezierMover>();
    const std::vector<glm::vec3>* waypoints = waypointsOf(person);
    // A path implies a mover, so `mover` needs no check of its own after this.
    if (!waypoints) return steps;
    harness.frames(1, kLongestFrame);  // the mover's steps take the frame's length
    const glm::vec3 was = person.position();
    const float wasTime = mover->time, wasSpeed = mover->speed;
    mover->time = 0.0f;
    mover->speed = speed;
    person.setPosition(mover->Plot(0.0f));
    float length = 0.0f;
    for (std::size_t i = 0; i < waypoints->size(); ++i)
        length += glm::distance((*waypoints)[i], (*waypoints)[(i + 1) % waypoints->size()]);
    // A bound in case the mover never wraps: a loop of 60 at speed 2 needs about 1200 steps of
    // 0.05 and is given about 4900. The speed must be above zero.
    const int mostSteps = static_cast<int>(4.0 * length / (speed * kLongestFrame)) + 100;
    for (int step = 0; step < mostSteps; ++step) {
        const float before = mover->time;
        mover->Move(0.0f);
        if (mover->time < before) break;  // the mover wraps its position value at the start
        steps.push_back(person.position());
    }
    mover->time = wasTime;
    mover->speed = wasSpeed;
    person.setPosition(was);
    return steps;
}

// An empty path gives infinity, so it never passes for near.
float closestApproach(const std::vector<glm::vec3>& path, glm::vec3 point) {
    float closest = INFINITY;
    for (glm::vec3 p : path) closest = std::min(closest, glm::distance(p, point));
    return closest;
}

bool keepsClear(glm::vec3 feet, const Obstacle& obstacle) {
    const Bounds& b = obstacle.bounds;
    // Clear when the volume is wholly above his head or below his lowest part: with feet at 0, a
    // kerb whose top is at 0.04 is not in his way.
    if (feet.y + kBodyHeight < b.min.y || feet.y + kBodyLowest > b.max.y) return true;
    const float reach = kBodyHalfWidth + kPropMargin;
    if (obstacle.upright) {
        const glm::vec2 axis = 0.5f * glm::vec2(b.min.x + b.max.x, b.min.z + b.max.z);
        return glm::distance(glm::vec2(feet.x, feet.z), axis) > 0.5f * (b.max.x - b.min.x) + reach;
    }
    // The gap is 0 along an axis where he stands within the box's span, so corners count as round:
    // gaps of 0.4 and 0.4 are clear of the 0.5 reach (0.32 > 0.25), 0.4 and 0 are not.
    const float dx = std::max({b.min.x - feet.x, 0.0f, feet.x - b.max.x});
    const float dz = std::max({b.min.z - feet.z, 0.0f, feet.z - b.max.z});
    return dx * dx + dz * dz > reach * reach;
}

std::vector<Obstacle> standingObstacles(const Scene& scene) {
    std::vector<Obstacle> found;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        std::vector<Collider*> colliders;
        scene.root(i)->collectInChildren(colliders);
        for (const Collider* collider : colliders) {
            if (!collider->active() || collider->trigger || collider->walkable) continue;
            bool moves = false;
            // Climbs to the root, since a collider may sit on a body part while the component that
            // marks a walker sits on a parent.
            for (const Object* o = &collider->object(); o && !moves; o = o->parent())
                moves = o->get<CharacterGenericHandler>() || o->get<DoNotKillCafcs>() ||
                        o->get<Characters_AI>() || o->get<NavAgent>();
            if (moves) continue;
            found.push_back({&collider->object(), boundsOf(collider->worldShape()),
                             collider->shapeKind() == ColliderShapeKind::Capsule});
        }
    }
    return found;
}

bool seenFrom(Harness& harness, glm::vec3 rifle, const Object& person) {
    const Object* torso = person.find("Pelvis/Torso");
    if (!torso) return false;
    const glm::vec3 to = torso->position() - rifle;
    // The ray runs one unit past the torso's position, so that it does not end short of the
    // collider there.
    const auto hit = harness.physics().rayCast(rifle, glm::normalize(to), glm::length(to) + 1.0f);
    return hit && isUnder(hit->object, &person);
}

}  // namespace longshot::walking

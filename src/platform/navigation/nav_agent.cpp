/*
 * Walks an object along a list of corners and turns it as it goes. Accepting a destination stores
 * the path found by the world's navigation; each frame then spends its travel on the corners still
 * ahead until the distance left is within the stopping distance. Arrival ends the movement until
 * another destination is accepted, and a failed request changes nothing.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/navigation/navigation_world.h"

namespace longshot {

namespace {
// Rounding can leave the agent a hair outside the stopping distance, where it would otherwise
// never count as arrived.
constexpr float kArrivalTolerance = 1e-3f;
}

void NavAgent::describe(ClassTable<NavAgent>& t) {
    t.field("speed", &NavAgent::speed);
    t.field("angularSpeed", &NavAgent::angularSpeed);
    t.field("stoppingDistance", &NavAgent::stoppingDistance);
    t.field("isStopped", &NavAgent::isStopped);
}

bool NavAgent::setDestination(glm::vec3 point) {
    const NavigationWorld* navigation = world().system<NavigationWorld>();
    if (!navigation) {
        logError("NavAgent on " + object().path() + ": the world has no navigation");
        return false;
    }
    std::optional<std::vector<glm::vec3>> path = navigation->findPath(object().position(), point);
    if (!path) return false;
    destination_ = point;
    corners_ = std::move(*path);
    nextCorner_ = 1;  // corner 0 is where the agent stands
    arrived_ = false;
    return true;
}

glm::vec3 NavAgent::destination() const {
    return destination_ ? *destination_ : object().position();
}

// Measured from where the object is now: standing at the origin with corners (3,0,0) and (3,0,4)
// ahead gives 3 + 4 = 7.
float NavAgent::remainingDistance() const {
    if (corners_.empty()) return 0.0f;
    glm::vec3 from = object().position();
    float distance = 0.0f;
    for (std::size_t i = nextCorner_; i < corners_.size(); ++i) {
        distance += glm::distance(from, corners_[i]);
        from = corners_[i];
    }
    return distance;
}

void NavAgent::onFrame() {
    if (!hasPath() || isStopped) return;
    const float seconds = static_cast<float>(frameTime());
    if (seconds <= 0.0f) return;

    glm::vec3 position = object().position();
    float travel =
        std::min(speed * seconds, std::max(0.0f, remainingDistance() - stoppingDistance));
    glm::vec3 heading(0.0f);
    while (travel > 0.0f && nextCorner_ < corners_.size()) {
        const glm::vec3 toCorner = corners_[nextCorner_] - position;
        const float length = glm::length(toCorner);
        // A corner of zero length keeps the previous heading and avoids dividing by zero.
        if (length > 0.0f) heading = toCorner / length;
        if (length > travel) {
            position += heading * travel;
            break;
        }
        position = corners_[nextCorner_];
        // What is left carries on round the corner: with 0.35 to travel and a corner 0.1 away,
        // 0.25 goes to the next leg.
        travel -= length;
        // The end point stays in the list so the remaining distance can still be measured.
        if (nextCorner_ + 1 < corners_.size())
            ++nextCorner_;
        else
            break;
    }
    object().setPosition(position);
    turnTowards(heading, seconds);
    if (remainingDistance() <= stoppingDistance + kArrivalTolerance) arrived_ = true;
}

void NavAgent::turnTowards(glm::vec3 direction, float seconds) {
    direction.y = 0.0f;
    if (glm::length(direction) < 1e-4f) return;
    const glm::quat current = object().rotation();
    const glm::quat wanted = lookRotation(glm::normalize(direction));
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its range.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, wanted)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    const float step = angularSpeed * seconds;
    // At 120 degrees a second, a 0.1 second frame turns 12 degrees, so a 90 degree turn blends by
    // 12/90.
    object().setRotation(angle <= step ? wanted : glm::slerp(current, wanted, step / angle));
}

}  // namespace longshot

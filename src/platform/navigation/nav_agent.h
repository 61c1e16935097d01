// NavAgent: walks its object along a path on the walkable mesh to a destination, turning it
// to face the way it goes.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/behaviour.h"
#include "platform/scene/class_table.h"

namespace longshot {

class NavAgent : public Behaviour {
public:
    static void describe(ClassTable<NavAgent>& t);

    float speed = 3.5f;             // units per game second
    float angularSpeed = 120.0f;    // degrees per game second
    float stoppingDistance = 0.0f;  // stops this far short of the destination, along the path
    bool isStopped = false;         // keeps the path but does not move

    // Finds a path to `point` at once. False when `point` or the agent is off the walkable
    // mesh (or there is none); the agent then keeps its previous destination and path.
    bool setDestination(glm::vec3 point);
    // The destination last accepted; the agent's own position before the first.
    glm::vec3 destination() const;
    // A path is being followed: it has not yet come within the stopping distance.
    bool hasPath() const { return !corners_.empty() && !arrived_; }
    // Distance left along the path to its end; 0 when none was ever found.
    float remainingDistance() const;

    void onFrame() override;

private:
    void turnTowards(glm::vec3 direction, float seconds);

    std::optional<glm::vec3> destination_;
    std::vector<glm::vec3> corners_;  // the path still ahead, ending at its end point
    std::size_t nextCorner_ = 0;
    bool arrived_ = false;
};

}  // namespace longshot

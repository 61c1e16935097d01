// The waypoints of a path, travelled the other way round when `check` is set.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"

namespace longshot {

class AIWayPoints : public Behaviour {
public:
    std::vector<glm::vec3> waypoints;  // world positions, in order
    bool check = false;

    void onSceneStart() override;

    static void describe(ClassTable<AIWayPoints>& t);
};

}  // namespace longshot

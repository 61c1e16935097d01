// A background person who wanders: every few seconds his navigation agent is sent to a random
// walkable point near where he stands, whether or not he reached the last one.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/navigation.h"

namespace longshot {

class Characters_AI : public Behaviour {
public:
    static constexpr int kAllAreas = -1;
    // The interval is a whole number of seconds drawn from this range each time he is shown.
    static constexpr int kShortestInterval = 5;
    static constexpr int kLongestInterval = 9;

    float wanderRadius = 10.0f;
    float wanderTimer = 0.0f;
    glm::vec3 target{0.0f};  // kept for the scene editor; the wandering does not use it
    Ref<NavAgent> agent;
    float timer = 0.0f;

    void onShow() override;
    void onFrame() override;

    // A random walkable point within `dist` of a random point within `dist` of `origin`; none
    // when the scene has no walkable ground there. The walkable mesh has a single area, which
    // every `layermask` but 0 takes in.
    std::optional<glm::vec3> RandomNavSphere(glm::vec3 origin, float dist, int layermask) const;

    static void describe(ClassTable<Characters_AI>& t);
};

}  // namespace longshot

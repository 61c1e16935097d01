// The wanderer's interval, his next destination and the random walkable point it is drawn from.
#include "characters/characters_ai.h"

#include "platform/runtime/runtime.h"

namespace longshot {

namespace {
// Uniform inside the unit sphere: draws from the enclosing cube until one falls inside.
glm::vec3 randomInsideUnitSphere() {
    for (;;) {
        const glm::vec3 point{randomRange(-1.0f, 1.0f), randomRange(-1.0f, 1.0f),
                              randomRange(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}
}  // namespace

void Characters_AI::onShow() {
    wanderTimer = static_cast<float>(randomRange(kShortestInterval, kLongestInterval + 1));
    agent = object().get<NavAgent>();
    timer = wanderTimer;
}

void Characters_AI::onFrame() {
    timer += static_cast<float>(frameTime());
    if (timer < wanderTimer) return;
    // Without a walkable point near him he keeps walking to the last one.
    if (agent) {
        if (auto next = RandomNavSphere(object().position(), wanderRadius, kAllAreas))
            agent->setDestination(*next);
    }
    timer = 0.0f;
}

std::optional<glm::vec3> Characters_AI::RandomNavSphere(glm::vec3 origin, float dist,
                                                        int layermask) const {
    const NavigationWorld* navigation = navigationOf(world());
    if (!navigation || layermask == 0) return std::nullopt;
    const glm::vec3 candidate = origin + randomInsideUnitSphere() * dist;
    return navigation->nearestWalkablePoint(candidate, dist);
}

void Characters_AI::describe(ClassTable<Characters_AI>& t) {
    t.field("wanderRadius", &Characters_AI::wanderRadius);
    t.field("wanderTimer", &Characters_AI::wanderTimer);
    t.field("target", &Characters_AI::target);
    t.field("agent", &Characters_AI::agent);
    t.field("timer", &Characters_AI::timer);
}

}  // namespace longshot

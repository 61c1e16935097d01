// The zombie's every-frame steps: lingering, following what it makes for, seizing it.
#include "characters/zombie.h"

#include <limits>

#include <glm/geometric.hpp>

#include "characters/do_not_kill_cafcs.h"
#include "mission_events/mission_events.h"
#include "process_fields/player_controller_fields.h"

namespace longshot {

namespace {

float distanceInPlan(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

Object* Zombie::heading() const {
    if (goal && goal->shown()) return goal.get();
    return firingPosition.get();
}

float Zombie::distanceLeft() const {
    const Object* target = heading();
    return target ? distanceInPlan(object().position(), target->position())
                  : std::numeric_limits<float>::infinity();
}

void Zombie::onSceneStart() {
    reached = false;
    body_ = object().get<CharacterGenericHandler>();
    agent_ = object().get<NavAgent>();
    animation_ = object().get<AnimationPlayer>();
    sentAfter_ = Ref<Object>();
}

void Zombie::onFrame() {
    // A shot one is done with; the handler lays it down.
    if (reached || (body_ && body_->dead)) return;
    if (!awake && PlayerControllerFields::chaosNow) awake = true;
    Object* target = heading();
    if (!awake || !target) {
        crossFade("idle");
        return;
    }
    if (distanceLeft() <= reach) {
        seize(*target);
        return;
    }
    walkTowards(*target);
}

void Zombie::walkTowards(Object& target) {
    const glm::vec3 at = target.position();
    if (agent_ && (sentAfter_.get() != &target || glm::distance(at, sentTo_) > kFollowDistance)) {
        // Off the walkable ground (a passenger in his seat) the way ends as near as it comes.
        agent_->setDestination(at);
        sentTo_ = at;
        sentAfter_ = &target;
    }
    // Where the way ends short of it, it stands there reaching out.
    crossFade(agent_ && agent_->hasPath() ? "shamble" : "idle");
}

void Zombie::seize(Object& target) {
    reached = true;
    if (agent_) agent_->isStopped = true;
    const glm::vec3 at = target.position();
    object().lookAt({at.x, object().position().y, at.z});
    crossFade("attack");
    if (auto* person = target.get<DoNotKillCafcs>())
        person->dead = true;  // his own step lays him down and loses the level
    else
        missionEventsOf(scene()).tell(MissionFailed{fail_reason::kTheyReachedYou});
}

void Zombie::crossFade(const char* clip) {
    if (animation_) animation_->crossFade(clip, kFadeSeconds);
}

void Zombie::describe(ClassTable<Zombie>& t) {
    t.field("goal", &Zombie::goal);
    t.field("firingPosition", &Zombie::firingPosition);
    t.field("reach", &Zombie::reach);
    t.field("awake", &Zombie::awake);
    t.field("reached", &Zombie::reached);
}

}  // namespace longshot

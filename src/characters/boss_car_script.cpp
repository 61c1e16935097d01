// The car's drive and the drop-off.
#include "characters/boss_car_script.h"

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"

namespace longshot {

void BossCarScript::onSceneStart() {
    thisAgent = object().get<NavAgent>();
    // Without an agent nothing is driven from here, though onFrame still measures the distance to
    // the stop.
    if (!thisAgent) return;
    if (stop1) thisAgent->setDestination(stop1->position());
    thisAgent->speed = kDrivingSpeed;
}

void BossCarScript::onFrame() {
    if (!stop1) return;
    distance = glm::distance(object().position(), stop1->position());
    // The latch lets the routine start once; otherwise each further frame within range would start
    // another.
    if (distance <= kStoppingDistance && !arrived_) {
        arrived_ = true;
        start(DropingClient());
    }
}

Routine BossCarScript::DropingClient() {
    // The agent keeps its destination and is halted by its speed alone. The passenger appears two
    // seconds later.
    if (thisAgent) thisAgent->speed = 0.0f;
    co_await seconds(2.0);
    if (target) target->setShown(true);
}

void BossCarScript::describe(ClassTable<BossCarScript>& t) {
    t.field("thisAgent", &BossCarScript::thisAgent);
    t.field("stop1", &BossCarScript::stop1);
    t.field("distance", &BossCarScript::distance);
    t.field("target", &BossCarScript::target);
}

}  // namespace longshot

// The arrival failure rule.
#include "characters/arrival_failure.h"

#include <glm/geometric.hpp>

#include "characters/bezier_mover.h"
#include "mission_events/mission_events.h"

namespace longshot {

void ArrivalFailure::onSceneStart() {
    arrived = false;
}

void ArrivalFailure::onFrame() {
    if (arrived || !traveller || !destination) return;
    // Tested before the distance, so a stopper already dead on the frame of arrival prevents the
    // failure. The test is not remembered: it reads the flag afresh each frame.
    if (stopper && stopper->dead) return;
    if (glm::distance(traveller->position(), destination->position()) > radius) return;
    // Set before the message goes out and cleared only at scene start, so the failure is told
    // once.
    arrived = true;
    // Keeps the path mover from carrying the traveller on past the destination.
    if (auto* mover = traveller->get<BezierMover>()) mover->setEnabled(false);
    missionEventsOf(scene()).tell(
        MissionFailed{reason.empty() ? fail_reason::kTargetEscaped : std::string_view(reason)});
}

void ArrivalFailure::describe(ClassTable<ArrivalFailure>& t) {
    t.field("traveller", &ArrivalFailure::traveller);
    t.field("destination", &ArrivalFailure::destination);
    t.field("radius", &ArrivalFailure::radius);
    t.field("stopper", &ArrivalFailure::stopper);
    t.field("reason", &ArrivalFailure::reason);
    t.field("arrived", &ArrivalFailure::arrived);
}

}  // namespace longshot

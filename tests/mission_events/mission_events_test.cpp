// The mission's events: every listener hears each fact at once and in the order they came, a
// listener whose owner has gone hears nothing, and one that starts listening while a fact is
// told hears only the facts after it.
#include "mission_events/mission_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace longshot {
namespace {

std::string nameOf(const MissionEvent& event) {
    constexpr const char* kNames[] = {"shot", "hit", "down", "killed", "failed", "won"};
    return kNames[event.index()];
}

TEST(MissionEvents, ListenersHearEachFactInTheOrderTheyCame) {
    World world;
    MissionEvents& events = missionEventsOf(world.scene());
    EXPECT_EQ(&events, &missionEventsOf(world.scene())) << "one for the scene";
    std::vector<std::string> heard;
    Trackable first, second;
    events.listen(first, [&](const MissionEvent& e) { heard.push_back("1 " + nameOf(e)); });
    events.listen(second, [&](const MissionEvent& e) { heard.push_back("2 " + nameOf(e)); });
    events.tell(ShotFired{});
    events.tell(MissionFailed{fail_reason::kTargetEscaped});
    EXPECT_EQ(heard, (std::vector<std::string>{"1 shot", "2 shot", "1 failed", "2 failed"}));
}

TEST(MissionEvents, AGoneListenerHearsNothingAndANewOneOnlyWhatFollows) {
    World world;
    MissionEvents& events = missionEventsOf(world.scene());
    std::vector<std::string> heard;
    auto gone = std::make_unique<Trackable>();
    events.listen(*gone, [&](const MissionEvent& e) { heard.push_back("gone " + nameOf(e)); });
    gone.reset();
    Trackable late, starter;
    events.listen(starter, [&](const MissionEvent& e) {
        heard.push_back("starter " + nameOf(e));
        if (std::holds_alternative<TargetDown>(e))
            events.listen(late,
                          [&](const MissionEvent& f) { heard.push_back("late " + nameOf(f)); });
    });
    events.tell(TargetDown{});
    events.tell(MissionWon{});
    EXPECT_EQ(heard, (std::vector<std::string>{"starter down", "starter won", "late won"}));
}

}  // namespace
}  // namespace longshot

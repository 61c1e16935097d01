// The autoplay's report line and what counts as a mission that went as asked.
#include <gtest/gtest.h>

#include "app/autoplay/mission_report.h"

namespace longshot {
namespace {

// Checks how a MissionReport is worded and judged, on reports made by hand, with no harness or
// scene. This helper fixes the mission and the time and derives the pay from the outcome, 350 cash
// and 110 gold for a win and 0 otherwise, so a test passes only what it varies. The first test
// feeds the results to formatReport, the second to wentAsAsked.
MissionReport report(MissionOutcome outcome, std::string reason, int shots, int headshots) {
    MissionReport r;
    r.mission = 3;
    r.outcome = outcome;
    r.reason = std::move(reason);
    r.gameSeconds = 41.24;
    r.shots = shots;
    r.headshots = headshots;
    r.cashPaid = outcome == MissionOutcome::Won ? 350 : 0;
    r.goldPaid = outcome == MissionOutcome::Won ? 110 : 0;
    return r;
}

TEST(MissionReportLine, SaysOutcomeRuleTimeShotsAndPayInAFixedOrder) {
    struct Case {
        MissionReport report;
        const char* line;
    };
    // One row per outcome. The time 41.24 is cut to one decimal, a count of 1 takes the singular
    // while 0 and 3 take the plural, and a win has no reason in brackets. An undecided mission
    // reads "after" instead of "in", and a skipped one drops time, shots and pay.
    const Case cases[] = {
        {report(MissionOutcome::Won, "", 3, 1),
         "mission 3: won in 41.2 s, 3 shots, 1 headshot, paid 350 cash 110 gold"},
        {report(MissionOutcome::Lost, kReturnFire, 1, 0),
         "mission 3: lost (return fire) in 41.2 s, 1 shot, 0 headshots, paid 0 cash 0 gold"},
        {report(MissionOutcome::Undecided, "time limit reached", 0, 2),
         "mission 3: undecided (time limit reached) after 41.2 s, 0 shots, 2 headshots, paid 0 "
         "cash 0 gold"},
        {report(MissionOutcome::Skipped, "no protected person", 0, 0),
         "mission 3: skipped (no protected person)"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatReport(c.report), c.line);
}

TEST(MissionReportLine, CountsAsAskedOnlyTheEndTheGoalWants) {
    const MissionReport won = report(MissionOutcome::Won, "", 1, 0);
    const MissionReport byReturnFire = report(MissionOutcome::Lost, kReturnFire, 1, 0);
    const MissionReport byCivilian = report(MissionOutcome::Lost, kProtectedPersonShot, 1, 0);
    const MissionReport skipped = report(MissionOutcome::Skipped, "no protected person", 0, 0);
    const MissionReport undecided = report(MissionOutcome::Undecided, "time limit reached", 1, 0);

    EXPECT_TRUE(wentAsAsked(won, AutoplayGoal::Win));
    EXPECT_FALSE(wentAsAsked(byReturnFire, AutoplayGoal::Win));
    EXPECT_FALSE(wentAsAsked(undecided, AutoplayGoal::Win));

    // For this goal a loss by return fire counts, while running out of time does not.
    EXPECT_TRUE(wentAsAsked(byReturnFire, AutoplayGoal::LoseIdle));
    EXPECT_FALSE(wentAsAsked(won, AutoplayGoal::LoseIdle));
    EXPECT_FALSE(wentAsAsked(undecided, AutoplayGoal::LoseIdle));

    EXPECT_TRUE(wentAsAsked(byCivilian, AutoplayGoal::LoseCivilian));
    // A mission without a protected person cannot be lost that way, so skipping it counts as
    // asked.
    EXPECT_TRUE(wentAsAsked(skipped, AutoplayGoal::LoseCivilian));
    // Losing is not enough here: the reason must be the protected person.
    EXPECT_FALSE(wentAsAsked(byReturnFire, AutoplayGoal::LoseCivilian));
    EXPECT_FALSE(wentAsAsked(won, AutoplayGoal::LoseCivilian));
}

}  // namespace
}  // namespace longshot

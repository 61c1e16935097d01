// The autoplay bot in the train yard: it enters every level through the region board with a
// store that meets the level's requirements, wins each through the controls (the drones and
// the barrels are targets like the men), and loses on purpose by the rule the level has.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "region_autoplay.h"

namespace longshot {
namespace {

struct TrainYardAutoplay : RegionAutoplay {
    TrainYardAutoplay() : RegionAutoplay(Region::kTrainYard) {}
};

TEST_F(TrainYardAutoplay, WinsEveryLevelThroughTheBoardWithSeedsOneToFive) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        for (int level = 1; level <= 15; ++level) {
            const MissionReport report = play(level, AutoplayGoal::Win);
            ASSERT_EQ(report.outcome, MissionOutcome::Won)
                << "seed " << seed << ": " << formatReport(report);
            const LevelPay pay = levelRules(Region::kTrainYard, level)->pay;
            EXPECT_EQ(report.cashPaid, pay.cash) << formatReport(report);
            EXPECT_EQ(report.goldPaid, pay.gold) << formatReport(report);
            if (level < 15) {
                EXPECT_EQ(game_->store().readInt(keys::trainyardLevel(level + 1)), 1);
            }
        }
    }
    EXPECT_FALSE(game_->store().hasKey(keys::kNextMission));
}

TEST_F(TrainYardAutoplay, IdlingAfterAShotIntoTheSkyLosesByTheLevelsRule) {
    setRandomSeed(1);
    struct Case {
        int level;
        const char* rule;
    };
    // The rule differs by level, so each is listed with its own; a level that is not listed, such
    // as 1, is not checked for idling.
    for (const Case& c :
         {Case{2, kReturnFire}, Case{3, kReturnFire}, Case{5, kTargetReachedGoal},
          Case{6, kTargetReachedGoal}, Case{7, kTargetReachedGoal}, Case{9, kReturnFire},
          Case{10, kTargetReachedGoal}, Case{12, kTargetReachedGoal}, Case{14, kReturnFire}}) {
        const MissionReport report = play(c.level, AutoplayGoal::LoseIdle);
        EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
        EXPECT_EQ(report.reason, c.rule) << formatReport(report);
        EXPECT_EQ(report.cashPaid, 0);
    }
}

TEST_F(TrainYardAutoplay, ShootingTheShieldLosesTheHostageLevel) {
    setRandomSeed(1);
    // Level 6 is also lost by idling, with kTargetReachedGoal, so the reason is what tells the two
    // losses apart.
    const MissionReport report = play(6, AutoplayGoal::LoseCivilian);
    EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
    EXPECT_EQ(report.reason, kProtectedPersonShot) << formatReport(report);
}

}  // namespace
}  // namespace longshot

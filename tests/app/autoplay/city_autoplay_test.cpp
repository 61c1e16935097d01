// The autoplay bot in the destroyed city: it enters every level through the region board with a
// store that meets the level's requirements, wins each through the controls, going for the
// zombies' heads, and loses each on purpose by the zombies' own rule.
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "region_autoplay.h"

namespace longshot {
namespace {

constexpr int kLevels = 9;
// The zombies of each level, and the boss's three bullets.
constexpr int kHeadshots[kLevels] = {3, 1, 3, 2, 5, 4, 4, 6, 3};

struct CityAutoplay : RegionAutoplay {
    CityAutoplay() : RegionAutoplay(Region::kDestroyedCity) {}
};

TEST_F(CityAutoplay, WinsEveryLevelThroughTheBoardWithSeedsOneToFive) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        for (int level = 1; level <= kLevels; ++level) {
            const MissionReport report = play(level, AutoplayGoal::Win);
            ASSERT_EQ(report.outcome, MissionOutcome::Won)
                << "seed " << seed << " level " << level << ": " << formatReport(report);
            const LevelPay pay = levelRules(Region::kDestroyedCity, level)->pay;
            EXPECT_EQ(report.cashPaid, pay.cash) << formatReport(report);
            EXPECT_EQ(report.goldPaid, pay.gold) << formatReport(report);
            // Every zombie shot through the head, as the briefings ask, the boss three times;
            // the bot leaves the barrels for last.
            EXPECT_EQ(report.headshots, kHeadshots[level - 1]) << formatReport(report);
            if (level < kLevels) {
                EXPECT_EQ(game_->store().readInt(keys::zombieLevel(level + 1)), 1);
            }
        }
    }
    EXPECT_FALSE(game_->store().hasKey(keys::kNextMission));
}

// The shot wakes the lingering and sends the men running to safety, so the zombies after them
// turn on the player; the family cannot run from its car.
TEST_F(CityAutoplay, IdlingAfterAShotIntoTheSkyLosesEveryLevelToTheZombies) {
    setRandomSeed(1);
    for (int level = 1; level <= kLevels; ++level) {
        const MissionReport report = play(level, AutoplayGoal::LoseIdle);
        EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
        EXPECT_EQ(report.reason, level == 7 ? kProtectedPersonCaught : kTargetReachedGoal)
            << formatReport(report);
        EXPECT_EQ(report.cashPaid, 0);
    }
}

}  // namespace
}  // namespace longshot

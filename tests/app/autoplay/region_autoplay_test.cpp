// The autoplay bot in the regions: it enters every level through the region board with a
// store that meets the level's requirements, wins each through the controls (the drones, the
// barrels and the crane's wire are targets like the men; a zombie is shot in the head), and
// loses on purpose by the rule the level has. A region's wins write its own unlock keys and
// nothing of chapter one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/game_classes.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"

namespace longshot {
namespace {

// A level lost by its own rule when the bot fires into the sky and waits.
struct Loss {
    int level;
    const char* rule;
};

struct RegionPlay {
    const char* name;
    Region region;
    std::vector<Loss> idleLosses;
    int protectedPersonLevel;  // where shooting the protected person loses it
    int lastUnlock;            // the highest level number the wins open (past the last: a region)
    std::vector<int> headshots{};  // by level, where every target is to be shot in the head
};

void PrintTo(const RegionPlay& play, std::ostream* out) {
    *out << play.name;
}

std::string regionName(const ::testing::TestParamInfo<RegionPlay>& info) {
    return info.param.name;
}

const RegionPlay kRegions[] = {
    {"TrainYard",
     Region::kTrainYard,
     {{2, kReturnFire},
      {3, kReturnFire},
      {5, kTargetReachedGoal},
      {6, kTargetReachedGoal},
      {7, kTargetReachedGoal},
      {9, kReturnFire},
      {10, kTargetReachedGoal},
      {12, kTargetReachedGoal},
      {14, kReturnFire}},
     6,
     16},
    {"Ship",
     Region::kShip,
     {{2, kTargetReachedGoal},
      {5, kReturnFire},
      {8, kTargetReachedGoal},
      {9, kProtectedPersonShot}},
     9,
     11},
    // The shot into the sky wakes the lingering zombies and sends the men running to safety,
    // so the zombies after them turn on the player; the family cannot run from its car.
    {"DestroyedCity",
     Region::kDestroyedCity,
     {{1, kTargetReachedGoal},
      {2, kTargetReachedGoal},
      {3, kTargetReachedGoal},
      {4, kTargetReachedGoal},
      {5, kTargetReachedGoal},
      {6, kTargetReachedGoal},
      {7, kProtectedPersonCaught},
      {8, kTargetReachedGoal},
      {9, kTargetReachedGoal}},
     2,
     9,
     // Every zombie through the head, the boss three times; the bot leaves the barrels for
     // last.
     {3, 1, 3, 2, 5, 4, 4, 6, 3}},
};

class RegionAutoplay : public ::testing::TestWithParam<RegionPlay> {
protected:
    RegionAutoplay() {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        game_ = std::make_unique<Harness>();
    }
    MissionReport play(int level, AutoplayGoal goal) {
        return playMission(*game_, level, goal, GetParam().region);
    }
    const Campaign& campaign() const { return campaignOf(GetParam().region); }

    std::unique_ptr<Harness> game_;
};

TEST_P(RegionAutoplay, WinsEveryLevelThroughTheBoardWithSeedsOneToFive) {
    const int levels = static_cast<int>(campaign().levels.size());
    for (unsigned seed = 1; seed <= 5; ++seed) {
        setRandomSeed(seed);
        for (int level = 1; level <= levels; ++level) {
            const MissionReport report = play(level, AutoplayGoal::Win);
            ASSERT_EQ(report.outcome, MissionOutcome::Won)
                << "seed " << seed << ": " << formatReport(report);
            const LevelPay pay = levelRules(GetParam().region, level)->pay;
            EXPECT_EQ(report.cashPaid, pay.cash) << formatReport(report);
            EXPECT_EQ(report.goldPaid, pay.gold) << formatReport(report);
            if (!GetParam().headshots.empty()) {
                EXPECT_EQ(report.headshots, GetParam().headshots[level - 1])
                    << formatReport(report);
            }
            const std::string opened = keys::numberedKey(campaign().unlockPrefix, level + 1);
            if (level < GetParam().lastUnlock) {
                EXPECT_EQ(game_->store().readInt(opened), 1) << opened;
            } else {
                EXPECT_FALSE(game_->store().hasKey(opened)) << opened;
            }
        }
    }
    EXPECT_FALSE(game_->store().hasKey(keys::kNextMission));
    EXPECT_FALSE(game_->store().hasKey(keys::kCurrentMission));
}

TEST_P(RegionAutoplay, IdlingAfterAShotIntoTheSkyLosesByTheLevelsRule) {
    setRandomSeed(1);
    for (const Loss& loss : GetParam().idleLosses) {
        const MissionReport report = play(loss.level, AutoplayGoal::LoseIdle);
        EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
        EXPECT_EQ(report.reason, loss.rule) << formatReport(report);
        EXPECT_EQ(report.cashPaid, 0);
    }
}

TEST_P(RegionAutoplay, ShootingTheProtectedPersonLosesItsLevel) {
    setRandomSeed(1);
    const MissionReport report = play(GetParam().protectedPersonLevel, AutoplayGoal::LoseCivilian);
    EXPECT_EQ(report.outcome, MissionOutcome::Lost) << formatReport(report);
    EXPECT_EQ(report.reason, kProtectedPersonShot) << formatReport(report);
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionAutoplay, ::testing::ValuesIn(kRegions), regionName);

}  // namespace
}  // namespace longshot

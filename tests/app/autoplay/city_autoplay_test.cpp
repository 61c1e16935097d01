// The autoplay bot in the destroyed city: it enters every level through the region board with a
// store that meets the level's requirements, wins each through the controls, going for the
// zombies' heads, and loses each on purpose by the zombies' own rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/game_classes.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {
namespace {

constexpr int kLevels = 9;

class CityAutoplay : public ::testing::Test {
protected:
    CityAutoplay() {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        game_ = std::make_unique<Harness>();
    }

    // As a player enters it: the experience level and energy it asks, the tier's rifle owned,
    // the level unlocked, the board's level and start buttons.
    bool enter(int level) {
        ProgressStore& store = game_->store();
        const LevelRules& row = *levelRules(Region::kDestroyedCity, level);
        store.writeInt(keys::kSelectedRegion, static_cast<int>(Region::kDestroyedCity));
        store.writeInt(keys::kXpLevel,
                       std::max(store.readInt(keys::kXpLevel), row.xpLevelRequired));
        addEnergy(store, std::max(row.energyCost - energyOf(store), 0));
        ownRifle(store, 2);
        ownRifle(store, 3);
        for (int unlocked = 2; unlocked <= level; ++unlocked)
            store.writeInt(keys::zombieLevel(unlocked), 1);
        const Campaign& city = campaignOf(Region::kDestroyedCity);
        return game_->loadScene(SceneId::byName("Station")) && (game_->frames(1), true) &&
               game_->gestures().tap("Canvas/Levels/Level" + std::to_string(level)).empty() &&
               (game_->frames(1), true) && game_->gestures().tap("Canvas/Start").empty() &&
               runUntilScene(*game_, city.missionScene);
    }
    MissionReport play(int level, AutoplayGoal goal) {
        if (!enter(level)) {
            MissionReport report;
            report.reason = "the level did not load";
            return report;
        }
        return playStartedMission(*game_, level, goal);
    }

    std::unique_ptr<Harness> game_;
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
            // Every kill through the head, as the briefings ask: the boss's three bullets and
            // every zombie but those the barrels take.
            if (level == 9) {
                EXPECT_EQ(report.shots, 3) << formatReport(report);
                EXPECT_EQ(report.headshots, 3) << formatReport(report);
            }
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

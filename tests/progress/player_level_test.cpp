// The level table, the level-up step one level per frame, and the experience display.
#include "progress/player_level.h"

#include <gtest/gtest.h>

#include "progress/keys.h"

namespace longshot {
namespace {

// Checks the points each level needs, the step that turns points into a level and the text and
// fill shown for them. levelUpStep reads level and points from the store, raises at most one
// level, writes both back and leaves the threshold it used in the caller's variable.
// experienceDisplay then needs that same variable for the fill, so the step comes first in a
// frame.
TEST(PlayerLevel, ThresholdTableBreaks) {
    // The rows stand on both sides of each break. They fit 20 x level up to 19 (380), 20 x (level
    // + 1) from 20 to 29 (420 to 600) and a flat 1000 from 30. Level 0 and below have no
    // threshold.
    const std::pair<std::int32_t, std::optional<std::int32_t>> table[] = {
        {1, 20},   {2, 40},    {19, 380},  {20, 420},   {21, 440},         {28, 580},
        {29, 600}, {30, 1000}, {31, 1000}, {999, 1000}, {0, std::nullopt}, {-4, std::nullopt},
    };
    for (const auto& [level, threshold] : table)
        EXPECT_EQ(levelThreshold(level), threshold) << level;
}

struct Progress {
    std::int32_t level;
    std::int32_t xp;
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Progress; without it a
// failure would print the raw bytes.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "level " << p.level << " xp " << p.xp;
}

Progress stepOnce(ProgressStore& store, std::int32_t& maxXpPoints) {
    levelUpStep(store, maxXpPoints);
    return {store.readInt(keys::kXpLevel), store.readInt(keys::kXp)};
}

TEST(PlayerLevel, StepAtTheBreaksOfTheTable) {
    struct Case {
        Progress before;
        Progress after;
    };
    // Reaching the threshold exactly is enough, and points beyond it are kept: 1500 at level 45
    // leaves 500. Level 20 with 400 points stays, as it needs 420.
    const Case cases[] = {
        {{1, 19}, {1, 19}},     {{1, 20}, {2, 0}},       {{19, 380}, {20, 0}},
        {{20, 400}, {20, 400}}, {{20, 420}, {21, 0}},    {{28, 580}, {29, 0}},
        {{29, 599}, {29, 599}}, {{29, 600}, {30, 0}},    {{30, 999}, {30, 999}},
        {{30, 1000}, {31, 0}},  {{45, 1500}, {46, 500}},
    };
    for (const Case& c : cases) {
        ProgressStore store;
        store.writeInt(keys::kXpLevel, c.before.level);
        store.writeInt(keys::kXp, c.before.xp);
        std::int32_t maxXpPoints = 0;
        EXPECT_EQ(stepOnce(store, maxXpPoints), c.after) << c.before.level << " " << c.before.xp;
    }
}

TEST(PlayerLevel, OneLevelPerFrameFromALargeGain) {
    ProgressStore store;
    store.writeInt(keys::kXpLevel, 1);
    store.writeInt(keys::kXp, 1000);
    std::int32_t maxXpPoints = 0;
    // Each step takes the threshold of the level it starts at: 1000 - 20 = 980, then - 40 = 940,
    // then - 60 = 880.
    EXPECT_EQ(stepOnce(store, maxXpPoints), (Progress{2, 980}));
    EXPECT_EQ(stepOnce(store, maxXpPoints), (Progress{3, 940}));
    EXPECT_EQ(stepOnce(store, maxXpPoints), (Progress{4, 880}));
    EXPECT_EQ(maxXpPoints, 60) << "the threshold of the level the step started at";
}

TEST(PlayerLevel, MainMenuAndTopBarEachStepOnTheOthersValues) {
    ProgressStore store;
    store.writeInt(keys::kXpLevel, 1);
    store.writeInt(keys::kXp, 60);
    // Each screen has its own threshold variable but the store is shared, so the second step goes
    // on from level 2 with 40 points, not from the starting values.
    std::int32_t mainMenuMaxXp = 0;
    std::int32_t topBarMaxXp = 0;
    EXPECT_EQ(stepOnce(store, mainMenuMaxXp), (Progress{2, 40}));
    EXPECT_EQ(stepOnce(store, topBarMaxXp), (Progress{3, 0}));
}

TEST(PlayerLevel, LevelZeroUsesTheScreensThreshold) {
    ProgressStore store;
    store.writeInt(keys::kXp, 15);
    // Level 0 has no table entry, so the value passed in is the threshold. At 0, 15 points are
    // enough and nothing is taken off; at 100, below, they are not.
    std::int32_t maxXpPoints = 0;
    EXPECT_EQ(experienceDisplay(store, maxXpPoints).barFill, 0.0f) << "no division by zero";
    EXPECT_EQ(stepOnce(store, maxXpPoints), (Progress{1, 15})) << "level 1 without using points";
    EXPECT_EQ(maxXpPoints, 0);

    ProgressStore withThreshold;
    withThreshold.writeInt(keys::kXp, 15);
    std::int32_t screenThreshold = 100;
    EXPECT_EQ(stepOnce(withThreshold, screenThreshold), (Progress{0, 15}));
    EXPECT_EQ(screenThreshold, 100);
}

TEST(PlayerLevel, DisplayShowsLevelAndFill) {
    ProgressStore store;
    store.writeInt(keys::kXpLevel, 7);
    store.writeInt(keys::kXp, 35);
    std::int32_t maxXpPoints = 0;
    // Fills maxXpPoints with level 7's threshold of 140, without which the fill below could not be
    // 35 / 140 = 0.25.
    levelUpStep(store, maxXpPoints);
    const ExperienceDisplay display = experienceDisplay(store, maxXpPoints);
    EXPECT_EQ(display.levelText, "Level 7");
    EXPECT_FLOAT_EQ(display.barFill, 0.25f);
    EXPECT_EQ(experienceDisplay(store, -20).barFill, 0.0f);
}

}  // namespace
}  // namespace longshot

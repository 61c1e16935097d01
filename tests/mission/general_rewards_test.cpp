// The completed panel: the payout with and without a headshot, the unlock table, the doubled
// reward and playing the mission again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mission_fixture.h"
#include "progress/campaign_rules.h"

namespace longshot::testing {
namespace {

// The name is a path below the completed panel, and the widget found there must carry a Label,
// since its text is read without a check.
std::string labelText(MissionWorld& world, const std::string& name) {
    return world.object("Canvas/CompletePanel/" + name).get<Label>()->text;
}

// Raises the completion flag as the completion check does and waits for the panel.
void complete(MissionWorld& world) {
    General::complete = true;
    // The panel comes about 3 game seconds after the flag goes up, so 3.1 gets just past the
    // countdown.
    world.gameSeconds(3.1);
    // ASSERT_TRUE needs a function returning void, and when it fails it leaves only this helper,
    // so the calling test carries on.
    ASSERT_TRUE(world.shown("Canvas/CompletePanel"));
}

TEST(Rewards, PaysOnceAndFillsThePanel) {
    MissionWorld world;
    world.store().writeInt(keys::kXpLevel, 4);
    world.play(7);
    complete(world);
    // The flag stays up behind the panel. A payout repeated on later frames would push the cash
    // past 250 within these 30.
    world.frames(30);
    EXPECT_EQ(world.store().readInt(keys::kCash), 250);
    EXPECT_EQ(world.store().readInt(keys::kGold), 100);
    EXPECT_EQ(world.store().readInt(keys::kXp), 15);
    EXPECT_EQ(world.world().timeScale(), 0.0);
    // The first entry spells out std::pair and so fixes the element type, which lets the others be
    // bare braces.
    for (auto [name, text] : {std::pair{"BasicCash", "250"},
                              {"BasicGold", "100"},
                              {"CashBonus", "0"},
                              {"GoldBonus", "0"},
                              {"CombinedCash", "250"},
                              {"CombinedGold", "100"},
                              {"XpLevel", "Level 4"}})
        EXPECT_EQ(labelText(world, name), text) << name;
    EXPECT_FALSE(world.shown("Canvas/Crosshair"));
    EXPECT_EQ(world.adverts().count(LocalAdvertising::Request::Interstitial), 1);
}

TEST(Rewards, AHeadshotPaysTheBonus) {
    MissionWorld world;
    world.play(3);
    world.fire();  // rifleman 1's head
    world.gameSeconds(0.5);
    // Checked before the panel is raised, so that a shot that missed the head stops the test here
    // and not as a wrong sum below.
    ASSERT_TRUE(world.general().bonus);
    complete(world);
    // The basic 250 cash and 100 gold with the headshot's 100 and 10 on top make 350 and 110.
    EXPECT_EQ(world.store().readInt(keys::kCash), 350);
    EXPECT_EQ(world.store().readInt(keys::kGold), 110);
    EXPECT_EQ(labelText(world, "CashBonus"), "100");
    EXPECT_EQ(labelText(world, "GoldBonus"), "10");
}

// The unlock is the mission after the one won, except that 21 names itself again. The mission
// offered next follows its own table: winning 10 unlocks 11 but offers 8, and 14 unlocks 15 but
// offers 1.
TEST(Rewards, CompletionWritesTheUnlockAndTheMissionOfferedNext) {
    struct Case {
        int mission;
        std::string unlocked;
        int next;
    };
    for (const Case& c :
         {Case{1, "mission2", 2}, Case{9, "mission10", 10}, Case{10, "mission11", 8},
          Case{14, "mission15", 1}, Case{20, "mission21", 1}, Case{21, "mission21", 1}}) {
        MissionWorld world;
        world.play(c.mission);
        complete(world);
        EXPECT_EQ(world.store().readInt(c.unlocked), 1) << c.mission;
        EXPECT_EQ(world.store().readInt(keys::kNextMission), c.next) << c.mission;
    }
    // The table runs from 1 to 21, and a number just outside either end gives null, not a
    // neighbour's rules.
    EXPECT_EQ(levelRules(Region::kChapterOne, 0), nullptr);
    EXPECT_EQ(levelRules(Region::kChapterOne, 22), nullptr);
}

TEST(Rewards, AMissionNumberOutsideTheChapterPaysNothingAndWritesNothing) {
    MissionWorld world;
    world.play(0);
    complete(world);
    EXPECT_EQ(world.store().readInt(keys::kCash), 0);
    // Asking for the key tells a value never written from a stored 0, which reading the number
    // could not.
    EXPECT_FALSE(world.store().hasKey(keys::kNextMission));
    EXPECT_EQ(labelText(world, "CombinedCash"), "0");
}

TEST(Rewards, TheDoubledRewardPaysTwiceTheTotalsOnce) {
    MissionWorld world;
    world.play(7);
    complete(world);
    world.tap("Canvas/CompletePanel/Double");
    // Completion has already paid 250. The doubled reward adds twice the total, 500, on top, while
    // the panel's label shows the 500 alone and not the 750 now stored.
    EXPECT_EQ(world.store().readInt(keys::kCash), 250 + 500);
    EXPECT_EQ(world.store().readInt(keys::kGold), 100 + 200);
    EXPECT_EQ(labelText(world, "CombinedCash"), "500");
    EXPECT_EQ(labelText(world, "CombinedGold"), "200");
    world.tap("Canvas/CompletePanel/Double");
    EXPECT_EQ(world.store().readInt(keys::kCash), 750);
    EXPECT_EQ(world.adverts().count(LocalAdvertising::Request::Rewarded), 1);
}

TEST(Rewards, NoDoubledRewardWithoutAReadyAdvert) {
    MissionWorld world;
    world.adverts().rewardedReady = false;
    world.play(7);
    complete(world);
    world.tap("Canvas/CompletePanel/Double");
    EXPECT_EQ(world.store().readInt(keys::kCash), 250);
}

TEST(Rewards, PlayingAgainSpendsOneEnergyAndNeedsSome) {
    MissionWorld world;
    world.store().writeInt(keys::kEnergy, 0);
    world.play(7);
    complete(world);
    world.tap("Canvas/CompletePanel/PlayAgain");
    world.frames(2);
    // The panel still being up after two frames shows that the mission was not loaded again, and
    // the energy stays at 0 instead of going to -1.
    EXPECT_TRUE(world.shown("Canvas/CompletePanel"));
    EXPECT_EQ(world.store().readInt(keys::kEnergy), 0);

    // The refused tap leaves the button usable, so the same panel accepts the next one: 3 energy
    // becomes 2 and the mission starts afresh with time running.
    world.store().writeInt(keys::kEnergy, 3);
    world.tap("Canvas/CompletePanel/PlayAgain");
    world.frames(2);
    EXPECT_EQ(world.store().readInt(keys::kEnergy), 2);
    EXPECT_FALSE(world.shown("Canvas/CompletePanel"));
    EXPECT_EQ(world.world().timeScale(), 1.0);
    EXPECT_EQ(world.store().readInt(keys::kCurrentMission), 7);
}

TEST(Rewards, NextGoesToTheMainMenuAskingForTheBoard) {
    MissionWorld world;
    world.play(7);
    complete(world);
    world.tap("Canvas/CompletePanel/Next");
    world.frames(1);
    // The request for the board outlives the scene change in two places: a static flag and a
    // stored value.
    EXPECT_TRUE(General::nextBool);
    EXPECT_EQ(world.store().readInt(keys::kContinueButton), 1);
    EXPECT_EQ(world.scene().buildIndex(), 0);
}

}  // namespace
}  // namespace longshot::testing

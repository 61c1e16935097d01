// The main menu's store steps: first run, the mission carried on, the wipe; and the key families.
#include "progress/main_menu_progress.h"

#include <gtest/gtest.h>

#include "progress/keys.h"

namespace longshot {
namespace {

// Checks the spelling of the numbered keys and the steps the main menu takes on the store when it
// opens. runFirstRunInitialisation fills in what is missing and returns the settings, or returns
// nothing once the init key is set. carryNextMission then copies the next mission to the current
// one or starts the count over, and it relies on the first run having written mission 1.
// wipeProgress removes the init key with the rest, which brings the first run back.
TEST(Keys, FamiliesArePrefixAndDecimalNumber) {
    EXPECT_EQ(keys::gunEntry(0), "Gun0");
    EXPECT_EQ(keys::gunEntry(3), "Gun3");
    EXPECT_EQ(keys::rifleBought(3), "gun3");
    EXPECT_EQ(keys::missionSlot(21), "mission21");
    EXPECT_EQ(keys::trainyardLevel(15), "trainyard15");
    EXPECT_EQ(keys::shipLevel(2), "ship2");
    EXPECT_EQ(keys::zombieLevel(9), "zombie9");

    // "Gun" + entry and "gun" + rifle are separate families.
    ProgressStore store;
    // The two keys differ only in the case of their first letter, so the store has to tell upper
    // case from lower case.
    store.writeInt(keys::gunEntry(3), 1);
    EXPECT_EQ(store.readInt(keys::rifleBought(3)), 0);
}

TEST(FirstRun, FreshInstallWritesTheFirstRunValuesAndCarriesMissionOne) {
    ProgressStore store;
    const std::optional<FirstRunSettings> settings = runFirstRunInitialisation(store);
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->qualityLevel, 1);
    EXPECT_EQ(settings->sensitivity, 3.0f);
    EXPECT_EQ(settings->volume, 0.5f);
    EXPECT_EQ(store.readInt(keys::kPractice), 1);
    EXPECT_EQ(store.readInt(keys::kInGameSniper), 1);
    EXPECT_EQ(store.readInt(keys::kQuality), 1);
    EXPECT_EQ(store.readFloat(keys::kSensitivity), 3.0f);
    EXPECT_EQ(store.readFloat(keys::kVolume), 0.5f);
    EXPECT_EQ(store.readInt(keys::kNextMission), 1);
    EXPECT_FALSE(store.hasKey(keys::kInit)) << "init is written only when the gift is claimed";

    carryNextMission(store);
    EXPECT_EQ(store.readInt(keys::kCurrentMission), 1);
}

TEST(FirstRun, RunsAgainUntilTheGiftIsClaimedKeepingWhatIsStored) {
    ProgressStore store;
    runFirstRunInitialisation(store);
    // The player changed the settings, played on, left without claiming the gift and came back:
    // the steps run again but keep every stored value.
    store.writeInt(keys::kQuality, 3);
    store.writeFloat(keys::kSensitivity, 1.5f);
    store.writeFloat(keys::kVolume, 0.9f);
    store.writeInt(keys::kNextMission, 7);
    store.writeInt(keys::kInGameSniper, 4);
    // The returned settings are the stored ones, not the defaults: a caller that applies them
    // keeps quality 3 where a fresh install would get 1.
    const std::optional<FirstRunSettings> again = runFirstRunInitialisation(store);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->qualityLevel, 3);
    EXPECT_EQ(again->sensitivity, 1.5f);
    EXPECT_EQ(again->volume, 0.9f);
    EXPECT_EQ(store.readInt(keys::kQuality), 3);
    EXPECT_EQ(store.readFloat(keys::kSensitivity), 1.5f);
    EXPECT_EQ(store.readFloat(keys::kVolume), 0.9f);
    EXPECT_EQ(store.readInt(keys::kNextMission), 7);
    EXPECT_EQ(store.readInt(keys::kInGameSniper), 4);

    store.writeInt(keys::kInit, 1);
    // Clears what the earlier runs wrote, then sets init alone. Without this the quality key would
    // still be there and the last check could not show that nothing was written.
    store.deleteAll();
    store.writeInt(keys::kInit, 1);
    EXPECT_FALSE(runFirstRunInitialisation(store).has_value());
    EXPECT_FALSE(store.hasKey(keys::kQuality)) << "nothing is written once the gift is claimed";
}

TEST(NextMission, BelowSixteenIsCarriedFromSixteenOnItStartsOver) {
    struct Case {
        std::int32_t nextMission;
        std::int32_t currentMissionAfter;
        std::int32_t nextMissionAfter;
    };
    // The current mission is 9 beforehand, so rows 16 and 21 show that it is left alone while the
    // next mission goes back to 1. Zero is below sixteen and is carried like the others.
    const Case cases[] = {{1, 1, 1}, {15, 15, 15}, {16, 9, 1}, {21, 9, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        // A store for each row, so that no row sees the mission numbers of the one before.
        ProgressStore store;
        store.writeInt(keys::kNextMission, c.nextMission);
        store.writeInt(keys::kCurrentMission, 9);
        carryNextMission(store);
        EXPECT_EQ(store.readInt(keys::kCurrentMission), c.currentMissionAfter) << c.nextMission;
        EXPECT_EQ(store.readInt(keys::kNextMission), c.nextMissionAfter) << c.nextMission;
    }
}

TEST(Wipe, EmptiesTheStoreAndTheNextStartIsAFirstRun) {
    ProgressStore store;
    runFirstRunInitialisation(store);
    store.writeInt(keys::kInit, 1);
    store.writeInt(keys::kCash, 5000);
    store.writeInt(keys::kGold, 40);
    store.writeText(keys::kEnergyTime, "8/16/2017 2:23:00 PM");
    wipeProgress(store);
    for (std::string_view key : {keys::kInit, keys::kCash, keys::kGold, keys::kEnergyTime,
                                 keys::kNextMission, keys::kQuality}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    // A missing number reads as 0, so this alone would not tell a removed key from a stored zero;
    // the hasKey checks above do.
    EXPECT_EQ(store.readInt(keys::kCash), 0);
    // The settings come back because the wipe took the init key as well.
    EXPECT_TRUE(runFirstRunInitialisation(store).has_value());
}

}  // namespace
}  // namespace longshot

// The region level board in the game's "Station" scene, driven through its buttons: the
// selection and its texts per region, the rifle the board chooses, the lock icons and rules, the
// start button's checks and what it spends, and the back button.
#include <gtest/gtest.h>

#include <string>

#include "app/game_classes.h"
#include "campaign/levels_handler.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"
#include "progress/keys.h"
#include "support/held_scene_reads.h"

namespace longshot {
namespace {

// Build index of the "Station" scene, used to check that the board has not been left.
constexpr int kBoardScene = 7;
// One text covers both refusals, too little energy and too low an experience level.
constexpr const char* kShortMessage =
    "YOUR <color=orange>EXPERIENCE LEVEL</color> IS NOT HIGH ENOUGH OR YOUR <color=orange>LOW ON "
    "ENERGY</color> TO START THIS MISSION !!!";

struct Board : ::testing::Test {
    static void SetUpTestSuite() { registerGameClasses(classRegistry()); }
    Board() {
        LevelsHandler::levelNumber = 0;  // a new process
        MainMenuFields::leveltoload = 0;
        // Energy as a test sets it: the board's energy display grants no first energy and the
        // standing clock refills none.
        harness.store().writeInt(keys::kFirstEnergy, 1);
        harness.store().writeText(keys::kEnergyTime, harness.clock().nowText());
    }
    // Opens the board on a region with the given stored keys.
    void open(int region) {
        harness.store().writeInt(keys::kSelectedRegion, region);
        ASSERT_TRUE(harness.loadScene(SceneId::byName("Station")));
        harness.frames(1);
    }
    void tap(const std::string& name) {
        ASSERT_EQ(harness.gestures().tap("Canvas/" + name), "") << name;
        harness.frames(1);
    }
    Object& find(const std::string& path) {
        Object* found = harness.scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string text(const std::string& path) { return find("Canvas/" + path).get<Label>()->text; }
    std::string levelShown() { return text("Info/NumberOfLevels"); }
    bool shown(const std::string& path) { return find("Canvas/" + path).shown(); }
    bool errorShows(const std::string& message) {
        return shown("ErrorPanel") && text("ErrorPanel/Text") == message;
    }
    int stored(std::string_view key) { return harness.store().readInt(key); }
    void store(std::string_view key, int value) { harness.store().writeInt(key, value); }
    // A player who meets the train yard's requirements.
    void readyToPlay(int energy = 10) {
        store(keys::kXpLevel, 2);
        store(keys::kEnergy, energy);
    }
    // Holds the background reads of scene files until the test releases them.
    HeldSceneReads& holdSceneReads() {
        harness.scenes().setBackgroundReader(reads.reader());
        return reads;
    }

    Harness harness;
    HeldSceneReads reads;
};

TEST_F(Board, ANewProcessShowsNoLevelPicksTheFirstRifleAndStartsNothing) {
    readyToPlay();
    store(keys::kInGameSniper, 3);
    open(1);
    EXPECT_EQ(text("RegionTitle"), "TRAIN YARD");
    EXPECT_TRUE(shown("Backdrops/TrainYard"));
    EXPECT_FALSE(shown("Backdrops/Ship"));
    EXPECT_EQ(levelShown(), "");
    EXPECT_EQ(stored(keys::kInGameSniper), 1);
    // The board already put rifle 1 in place of the stored 3 when it opened; changing the key
    // again shows that it keeps doing so.
    store(keys::kInGameSniper, 2);
    harness.frames(1);
    EXPECT_EQ(stored(keys::kInGameSniper), 1);  // every frame

    // Level 0 would pass as tier 1 and start a level without content.
    tap("Start");
    EXPECT_EQ(stored(keys::kEnergy), 10);
    // The missing key shows that the start button recorded no level at all.
    EXPECT_FALSE(harness.store().hasKey(keys::kLevelNumber));
    EXPECT_FALSE(shown("ErrorPanel"));
    EXPECT_EQ(harness.scene().buildIndex(), kBoardScene);
}

TEST_F(Board, LevelButtonsSelectTheRegionsOwnLevels) {
    open(2);
    EXPECT_EQ(text("RegionTitle"), "VODIV UVOZUDU");
    // The button's number is not the level's number: in this region button 13 selects level 10,
    // the last of ten.
    tap("Levels/Level13");
    EXPECT_EQ(LevelsHandler::levelNumber, 10);
    EXPECT_EQ(levelShown(), "10 / 10");
    EXPECT_EQ(text("Info/MissionText"), "<color=orange>BOOOOOM</color> !!!");
    tap("Levels/Level3");
    // The ship's third level shows experience 4 but asks for level 2.
    EXPECT_EQ(text("Info/XpRequiredRow/XpRequired"), "4");
    // The text and the rule are separate values: the board displays 4 but checks against 2.
    EXPECT_EQ(find("Board").get<LevelsHandler>()->xpLevelRequired, 2);

    open(3);
    tap("Levels/Level3");
    // Region 3 has nine levels, and these six buttons leave its selection at level 3.
    for (int button = 10; button <= 15; ++button) tap("Levels/Level" + std::to_string(button));
    EXPECT_EQ(LevelsHandler::levelNumber, 3);
    EXPECT_EQ(levelShown(), "3 / 9");
    EXPECT_EQ(text("Info/DescriptionText"),
              "<color=orange>ZOMBIES</color> HAVE SEEN YOU, AND MOVING IN YOUR DIRECTION, "
              "<color=orange.PROTECT YOURSELF</color> !!!");
}

TEST_F(Board, NextStopsAtTheLastLevelAndPreviousAtTheFirst) {
    struct Case {
        int region;
        std::string lastShown;
    };
    for (const Case& c : {Case{1, "15 / 15"}, Case{2, "10 / 10"}, Case{3, "9 / 9"}}) {
        LevelsHandler::levelNumber = 0;
        open(c.region);
        // Twenty taps are more than the longest region needs, which has 15 levels, so each region
        // reaches its end and is pushed against it.
        for (int i = 0; i < 20; ++i) tap("NextLevel");
        EXPECT_EQ(levelShown(), c.lastShown) << c.region;
        // With the label blanked, a refilled text proves that the board applied the last level
        // again, even though the number did not change.
        find("Canvas/Info/NumberOfLevels").get<Label>()->text = "";
        tap("NextLevel");
        EXPECT_EQ(levelShown(), c.lastShown) << "applied again, region " << c.region;

        tap("Levels/Level1");
        // The same trick shows the opposite here: the label stays empty, so going back from level
        // 1 applies nothing.
        find("Canvas/Info/NumberOfLevels").get<Label>()->text = "";
        tap("Previous");
        EXPECT_EQ(LevelsHandler::levelNumber, 1);
        EXPECT_EQ(levelShown(), "") << "nothing happens, region " << c.region;
    }
}

TEST_F(Board, EveryTrainYardLevelShowsWhatWinningItPaysAndWhatItCosts) {
    open(1);
    const LevelsHandler& board = *find("Board").get<LevelsHandler>();
    for (int level = 1; level <= 15; ++level) {
        tap("Levels/Level" + std::to_string(level));
        const LevelRules& rules = *levelRules(Region::kTrainYard, level);
        EXPECT_EQ(text("Info/CashRewardRow/CashReward"), std::to_string(rules.pay.cash));
        EXPECT_EQ(text("Info/GoldRewardRow/GoldReward"), std::to_string(rules.pay.gold));
        EXPECT_EQ(board.energyToDeduct, rules.energyCost) << level;
        EXPECT_EQ(board.energyToDeduct, 2) << level;
    }
}

TEST_F(Board, TheStartButtonChecksEnergyExperienceAndTheRifleTier) {
    // A locked level disables the start button, so all levels are unlocked first to let the taps
    // reach the checks.
    for (int level = 2; level <= 15; ++level) store(keys::trainyardLevel(level), 1);
    open(1);
    tap("Levels/Level4");
    EXPECT_EQ(text("Info/WeaponRequired"), "CTIER <color=orange>1</color> WEAPON");
    EXPECT_EQ(text("Info/EnergyRequiredRow/EnergyRequired"), "2");

    // Experience level 2 is enough for level 4, so the 1 energy against the 2 required is the only
    // reason for the refusal.
    readyToPlay(1);
    tap("Start");
    EXPECT_TRUE(errorShows(kShortMessage));
    EXPECT_EQ(stored(keys::kEnergy), 1);
    tap("ErrorPanel/Close");
    EXPECT_FALSE(shown("ErrorPanel"));

    // Now the other way round: 5 energy is enough, and experience level 1 is what fails.
    store(keys::kXpLevel, 1);
    store(keys::kEnergy, 5);
    tap("Start");
    EXPECT_TRUE(errorShows(kShortMessage));  // level 4 asks for experience level 2
    EXPECT_EQ(stored(keys::kEnergy), 5);
    tap("ErrorPanel/Close");

    // Level 12 without the tier-3 rifle: the board leaves the rifle alone.
    readyToPlay();
    tap("Levels/Level12");
    store(keys::kInGameSniper, 2);
    harness.frames(1);
    EXPECT_EQ(stored(keys::kInGameSniper), 2);
    tap("Start");
    EXPECT_TRUE(
        errorShows("YOU MUST SELECT <color=orange>TIER 3 WEAPON</color> TO PLAY THIS "
                   "MISSION !!!"));
    // The refusal comes before anything is spent, so the energy stays at 10.
    EXPECT_EQ(stored(keys::kEnergy), 10);
    store(keys::rifleBought(3), 1);
    harness.frames(1);
    // Once rifle 3 is bought, the board selects it for level 12 by itself on the next frame.
    EXPECT_EQ(stored(keys::kInGameSniper), 3);
}

// Energy exactly what the level spends starts it through the region's loading scene: the train
// yard spends the 2 its label shows, the ship the 1 its label shows; the city spends 1 though
// its label shows 2.
TEST_F(Board, EnergyExactlyEnoughStartsTheRegionThroughItsLoadingScene) {
    struct Case {
        int region, xpLevel, energy;
        const char* energyShown;
        int loadingScene, missionScene;
    };
    for (const Case& c :
         {Case{1, 2, 2, "2", 5, 6}, Case{2, 4, 1, "1", 12, 13}, Case{3, 6, 1, "2", 14, 15}}) {
        store(keys::kXpLevel, c.xpLevel);
        store(keys::kEnergy, c.energy);
        open(c.region);
        tap("Levels/Level1");
        EXPECT_EQ(text("Info/EnergyRequiredRow/EnergyRequired"), c.energyShown) << c.region;
        holdSceneReads();
        tap("Start");
        EXPECT_EQ(stored(keys::kEnergy), 0) << c.region;
        EXPECT_EQ(stored(keys::kLevelNumber), 1) << c.region;
        EXPECT_EQ(MainMenuFields::leveltoload, c.missionScene) << c.region;
        EXPECT_EQ(harness.scene().buildIndex(), c.loadingScene) << c.region;
        reads.releaseAll();
        harness.frames(2);
        EXPECT_EQ(harness.scene().buildIndex(), c.missionScene) << c.region;
    }
}

// The board's icons are the train yard's marks; on the ship's and the city's boards they show
// those regions' own locks, and the buttons past a region's last level show locked.
TEST_F(Board, TheShipAndTheCityIconsShowTheirOwnLocks) {
    for (int level = 2; level <= 16; ++level) store(keys::trainyardLevel(level), 1);
    store(keys::shipLevel(2), 1);
    const auto icon = [this](int level, const char* mark) {
        return shown("Levels/Level" + std::to_string(level) + "/" + mark);
    };
    open(2);
    EXPECT_TRUE(icon(1, "Unlocked"));
    EXPECT_TRUE(icon(2, "Unlocked"));
    EXPECT_FALSE(icon(2, "Locked"));
    for (int level : {3, 10, 11, 15}) {
        EXPECT_TRUE(icon(level, "Locked")) << level;
        EXPECT_FALSE(icon(level, "Unlocked")) << level;
    }
    tap("Levels/Level2");
    EXPECT_TRUE(icon(2, "Selected"));
    EXPECT_FALSE(icon(2, "Unlocked"));
    tap("NextLevel");
    EXPECT_TRUE(icon(3, "Locked"));
    EXPECT_FALSE(icon(3, "Selected")) << "a locked level shows its lock";
    EXPECT_TRUE(icon(2, "Unlocked"));

    open(3);
    EXPECT_TRUE(icon(1, "Unlocked"));
    for (int level : {2, 9, 10}) EXPECT_TRUE(icon(level, "Locked")) << level;
}

TEST_F(Board, TheShipsFirstLevelShowsTierTwoAndTakesTheTierOneRifle) {
    store(keys::kXpLevel, 4);
    store(keys::rifleBought(2), 1);
    open(2);
    tap("Levels/Level1");
    EXPECT_EQ(text("Info/WeaponRequired"), "TIER <color=orange>2</color> WEAPON");
    EXPECT_EQ(stored(keys::kInGameSniper), 1);
}

TEST_F(Board, RegionsWithoutAMissionSceneSpendNothing) {
    for (int region : {4, 0}) {
        readyToPlay();
        store(keys::kInGameSniper, 2);
        LevelsHandler::levelNumber = 1;
        open(region);
        tap("Start");
        EXPECT_TRUE(errorShows("COMING SOON")) << region;
        EXPECT_EQ(stored(keys::kEnergy), 10) << region;
        EXPECT_FALSE(harness.store().hasKey(keys::kLevelNumber)) << region;
        EXPECT_EQ(harness.scene().buildIndex(), kBoardScene);
    }
}

TEST_F(Board, LockIconsFollowTheUnlockKeys) {
    open(1);
    EXPECT_FALSE(shown("Levels/Level1/Locked"));
    // Level 1 needs no key; the others stay locked until their own key is stored.
    for (int level = 2; level <= 15; ++level)
        EXPECT_TRUE(shown("Levels/Level" + std::to_string(level) + "/Locked")) << level;

    store(keys::trainyardLevel(2), 1);
    tap("Levels/Level2");
    EXPECT_TRUE(shown("Levels/Level2/Selected"));
    EXPECT_FALSE(shown("Levels/Level2/Locked"));
    EXPECT_TRUE(shown("Levels/Level1/Unlocked"));
    EXPECT_TRUE(find("Canvas/Start").get<Button>()->enabled());

    // A locked level can still be selected to look at its details, but the start button is then
    // disabled.
    tap("Levels/Level3");
    EXPECT_TRUE(shown("Levels/Level3/Locked"));
    EXPECT_TRUE(shown("Info/Locked"));
    EXPECT_FALSE(find("Canvas/Start").get<Button>()->enabled());
    readyToPlay();
    tap("Start");  // a disabled button takes no tap
    EXPECT_EQ(stored(keys::kEnergy), 10);
}

TEST_F(Board, TheDestroyedCityLocksOnceWhenTheSceneStarts) {
    // Set before the scene opens, because in this region the lock is decided at the start for the
    // level selected at that moment.
    LevelsHandler::levelNumber = 3;
    open(3);
    EXPECT_TRUE(shown("Info/Locked"));
    store(keys::zombieLevel(3), 1);
    harness.frames(1);
    EXPECT_TRUE(shown("Info/Locked"));  // not every frame
    open(3);
    EXPECT_FALSE(shown("Info/Locked"));
    EXPECT_TRUE(find("Canvas/Start").get<Button>()->enabled());
}

// The ship's and the city's lock rule acts on the start button and the lock picture whenever
// the selected level changes, by a level button, NEXT or PREVIOUS: a locked level tapped after
// an open one cannot be started.
TEST_F(Board, TheShipAndTheCityLockEachLevelAsItIsSelected) {
    struct Case {
        int region;
        std::string (*unlockKey)(std::int32_t);
    };
    for (const Case& c : {Case{2, keys::shipLevel}, Case{3, keys::zombieLevel}}) {
        LevelsHandler::levelNumber = 0;
        readyToPlay();
        store(keys::kInGameSniper, 1);
        store(c.unlockKey(2), 1);
        open(c.region);
        const Button& start = *find("Canvas/Start").get<Button>();
        const auto locked = [&] { return shown("Info/Locked") && !start.enabled(); };
        const auto open = [&] { return !shown("Info/Locked") && start.enabled(); };
        tap("Levels/Level1");
        EXPECT_TRUE(open()) << c.region;
        tap("Levels/Level3");
        EXPECT_TRUE(locked()) << c.region;
        tap("Start");  // a disabled button takes no tap
        EXPECT_FALSE(shown("ErrorPanel")) << c.region;
        EXPECT_EQ(stored(keys::kEnergy), 10) << c.region;
        tap("Previous");
        EXPECT_TRUE(open()) << "level 2 is unlocked, region " << c.region;
        tap("NextLevel");
        EXPECT_TRUE(locked()) << c.region;
        store(c.unlockKey(3), 1);
        harness.frames(1);
        EXPECT_TRUE(locked()) << "not every frame, region " << c.region;
        tap("Levels/Level3");
        EXPECT_TRUE(open()) << c.region;
    }
}

TEST_F(Board, TheSelectionSurvivesAnotherSceneAndAWonLevelOffersTheNext) {
    open(1);
    tap("Levels/Level7");
    // Loading another scene takes the board away; the selection survives because it is static.
    ASSERT_TRUE(harness.loadScene(SceneId::byName("loading")));
    open(1);
    EXPECT_EQ(levelShown(), "7 / 15");

    // The completed mission's next button moves the level last started one on.
    store(keys::kLevelNumber, 8);
    open(1);
    EXPECT_EQ(levelShown(), "8 / 15");
    EXPECT_EQ(LevelsHandler::levelNumber, 8);
    // A stored level below the selection is ignored: 3 does not pull the board back from 8.
    store(keys::kLevelNumber, 3);
    open(1);
    EXPECT_EQ(levelShown(), "8 / 15");
}

TEST_F(Board, BackGoesToTheMainMenuThroughTheLoadingScene) {
    open(1);
    tap("Levels/Level5");
    holdSceneReads();
    tap("TopBar/Back");
    EXPECT_EQ(LevelsHandler::levelNumber, 1);
    EXPECT_EQ(MainMenuFields::leveltoload, 0);
    EXPECT_TRUE(shown("Loading"));
    EXPECT_EQ(harness.scene().buildIndex(), kBoardScene);
    reads.releaseAll();
    harness.frames(2);
    EXPECT_EQ(harness.scene().buildIndex(), 1);
    reads.releaseAll();
    harness.frames(2);
    EXPECT_EQ(harness.scene().buildIndex(), 0);
}

TEST_F(Board, BackResetsTheSelectionToTheFirstLevelAlsoAfterAWonLevelsOffer) {
    readyToPlay();
    open(1);
    tap("Levels/Level1");
    tap("Start");
    ASSERT_EQ(stored(keys::kLevelNumber), 1);
    store(keys::kLevelNumber, 2);  // what the won level's next button writes before it comes back
    open(1);
    EXPECT_EQ(levelShown(), "2 / 15");
    tap("TopBar/Back");
    for (int i = 0; i < 20 && harness.scene().buildIndex() != 0; ++i) harness.frames(1);
    ASSERT_EQ(harness.scene().buildIndex(), 0);
    open(1);
    EXPECT_EQ(LevelsHandler::levelNumber, 1);
    EXPECT_EQ(levelShown(), "1 / 15");
}

// A tap on a level that cannot start says why, first what opens it, then what its start needs;
// the board's own messages and labels stay as they are.
TEST_F(Board, ATapOnALevelThatCannotStartSaysWhy) {
    const struct {
        const char* why;
        int level;
        int xpLevel, energy;
        bool tierTwoRifle;
        const char* said;  // empty: nothing to say
    } cases[] = {
        {"locked", 4, 2, 10, false, "WIN LEVEL 3 TO OPEN LEVEL 4"},
        {"low level", 3, 1, 10, false, "REACH PLAYER LEVEL 2 TO PLAY LEVEL 3"},
        {"no rifle", 6, 2, 10, false, "LEVEL 6 NEEDS THE TIER 2 RIFLE: BUY IT IN THE ARMORY"},
        {"rifle owned", 6, 2, 10, true, ""},
        {"low energy", 2, 2, 1, false, "LEVEL 2 NEEDS 2 ENERGY"},
        {"ready", 1, 1, 2, false, ""},
    };
    for (const auto& c : cases) {
        for (const int open : {2, 3, 6}) store(keys::trainyardLevel(open), 1);
        store(keys::kXpLevel, c.xpLevel);
        store(keys::kEnergy, c.energy);
        store(keys::rifleBought(2), c.tierTwoRifle ? 1 : 0);
        store(keys::kInGameSniper, 1);
        open(1);
        tap("Levels/Level" + std::to_string(c.level));
        EXPECT_EQ(shown("Notice"), *c.said != '\0') << c.why;
        if (*c.said) {
            EXPECT_EQ(text("Notice/Text"), c.said) << c.why;
        }
        harness.frames(1, 5.0);  // the notice goes
    }
    // The ship's and the city's levels say so too, by their own keys; a region without a
    // mission scene has nothing to play yet: nothing to say.
    store(keys::kXpLevel, 6);
    for (const int region : {2, 3}) {
        open(region);
        tap("Levels/Level3");
        EXPECT_EQ(text("Notice/Text"), "WIN LEVEL 2 TO OPEN LEVEL 3") << region;
        harness.frames(1, 5.0);
    }
    store(keys::zombieLevel(2), 1);
    store(keys::zombieLevel(3), 1);
    open(3);
    tap("Levels/Level3");
    EXPECT_FALSE(shown("Notice")) << "the city's level 3 is open";
    open(4);
    tap("Levels/Level3");
    EXPECT_FALSE(shown("Notice"));
}

// The board shows the player's energy; the balances open the shop with its products, the energy
// the energy offers: two units for cash or gold, one for an advert.
TEST_F(Board, ItsPanelsOfferTheShopsProductsAndEnergy) {
    store(keys::kEnergy, 3);
    store(keys::kCash, 1500);
    open(1);
    EXPECT_EQ(text("TopBar/Energy/Value"), "3 / 10");
    tap("TopBar/Gold");
    harness.frames(20);
    EXPECT_TRUE(shown("Shop/Panel"));
    EXPECT_EQ(text("Shop/Panel/Box/CashList/Product0/Price"), "$0.99");
    tap("Shop/Panel/Box/Close");
    harness.frames(20);
    EXPECT_FALSE(shown("Shop/Panel"));

    tap("TopBar/Energy/GetEnergy");
    ASSERT_TRUE(shown("GetEnergyPanel"));
    harness.frames(20);
    tap("GetEnergyPanel/Card/ForCash");
    EXPECT_EQ(stored(keys::kEnergy), 5);
    EXPECT_EQ(stored(keys::kCash), 0);
    tap("GetEnergyPanel/Card/ForAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 6);
    EXPECT_EQ(text("TopBar/Energy/Value"), "6 / 10");
    tap("GetEnergyPanel/Card/Close");
    EXPECT_FALSE(shown("GetEnergyPanel"));
}

TEST_F(Board, TheBackKeyAnswersTheMessageOnTopThenLeaves) {
    open(1);
    auto back = [this] {
        harness.input().pressKey(Key::Escape);
        harness.frames(2);
    };
    tap("TopBar/Energy/GetEnergy");
    ASSERT_TRUE(shown("GetEnergyPanel"));
    back();
    EXPECT_FALSE(shown("GetEnergyPanel"));
    EXPECT_FALSE(shown("Loading"));
    holdSceneReads();
    back();
    EXPECT_EQ(MainMenuFields::leveltoload, 0);
    EXPECT_TRUE(shown("Loading"));
    reads.releaseAll();
}

}  // namespace
}  // namespace longshot

// The journeys between the scenes: chapter one from the menu and back with the next button,
// a mission's main-menu button through the loading scene, and the completed panel's replay.
#include <gtest/gtest.h>

#include "front_door.h"

namespace longshot::testing {
namespace {

constexpr const char* kComplete = "Canvas/CompletePanel";

class MissionJourney : public FrontDoor {
protected:
    void startMission() {
        openBoard();
        tap(kStart);
        ASSERT_TRUE(runUntilScene("chapter_one"));
        harness().frames(2);
    }
    // The mission is won as the completion check would raise it; the panel follows 3 s later.
    void winMission() {
        GeneralFields::complete = true;
        for (int i = 0; i < 400 && !shown(kComplete); ++i) harness().frames(1);
        ASSERT_TRUE(shown(kComplete));
    }
};

TEST_F(MissionJourney, ChapterOneFromTheMenuAndOnWithTheNextButton) {
    claimedBefore();
    store().writeInt(keys::kEnergy, 5);
    openMenu();
    startMission();
    EXPECT_EQ(stored(keys::kEnergy), 4);
    EXPECT_EQ(stored(keys::kCurrentMission), 1);
    winMission();
    EXPECT_EQ(stored(keys::kNextMission), 2);
    EXPECT_EQ(stored(keys::missionSlot(2)), 1);

    tap(std::string(kComplete) + "/Next");
    // The menu comes at once, opens the board and starts the next mission by itself.
    for (int i = 0; i < 10 && harness().scene().name() != "UI_MainMenu"; ++i) harness().frames(1);
    ASSERT_EQ(harness().scene().name(), "UI_MainMenu");
    EXPECT_TRUE(shown(kBoard));
    EXPECT_TRUE(shown("Canvas/MissionLoading"));
    EXPECT_EQ(stored(keys::kContinueButton), 0);
    EXPECT_EQ(stored(keys::kEnergy), 3);
    EXPECT_EQ(MainMenuFields::leveltoload, 2);
    ASSERT_TRUE(runUntilScene("chapter_one"));
    harness().frames(1);
    EXPECT_EQ(stored(keys::kCurrentMission), 2);
    EXPECT_TRUE(shown("Levels/Mission2"));
}

TEST_F(MissionJourney, TheMainMenuButtonGoesThroughTheLoadingSceneWithZero) {
    claimedBefore();
    openMenu();
    startMission();
    EXPECT_EQ(MainMenuFields::leveltoload, 2);
    tap("Canvas/Controls/Pause");
    tap("Canvas/PausePanel/MainMenu");
    EXPECT_EQ(MainMenuFields::leveltoload, 0);
    ASSERT_TRUE(runUntilScene("UI_MainMenu"));
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"UI_MainMenu", "loading", "chapter_one",
                                                        "loading", "UI_MainMenu"}));
    harness().frames(1);
    EXPECT_TRUE(shown(kMenu));
    EXPECT_FALSE(shown(kBoard));
}

TEST_F(MissionJourney, PlayingAgainSpendsOneEnergyAndNothingWithoutIt) {
    claimedBefore();
    store().writeInt(keys::kEnergy, 2);
    openMenu();
    startMission();
    winMission();
    tap(std::string(kComplete) + "/PlayAgain");
    EXPECT_EQ(stored(keys::kEnergy), 0);
    ASSERT_TRUE(runUntilScene("chapter_one"));
    harness().frames(2);
    EXPECT_FALSE(shown(kComplete)) << "the same mission again";
    winMission();
    tap(std::string(kComplete) + "/PlayAgain");
    harness().frames(3);
    EXPECT_EQ(stored(keys::kEnergy), 0);
    EXPECT_TRUE(shown(kComplete)) << "without energy nothing happens";
}

}  // namespace
}  // namespace longshot::testing

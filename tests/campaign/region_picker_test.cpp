// The main menu's region picker, through its buttons: the train yard opens with chapter-one
// mission 15 won (a tap on it closed says so), the other regions can be browsed, a pick goes to
// the region board through the loading scene, and the rifle the board chooses is put back.
#include <gtest/gtest.h>

#include <string>

#include "app/game_classes.h"
#include "campaign/levels_handler.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/label.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "support/held_scene_reads.h"

namespace longshot {
namespace {

struct Picker : ::testing::Test {
    static void SetUpTestSuite() { registerGameClasses(classRegistry()); }
    void open(bool chapterOneWon) {
        harness.store().writeInt(keys::kInit, 1);  // the welcome gift is behind us
        if (chapterOneWon) harness.store().writeInt(keys::missionSlot(16), 1);
        ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
        harness.frames(2);
        tap("Main/MissionCard/Regions");
        ASSERT_TRUE(shown("RegionPicker"));
    }
    void tap(const std::string& name) {
        ASSERT_EQ(harness.gestures().tap("Canvas/" + name), "") << name;
        harness.frames(1);
    }
    bool shown(const std::string& name) { return harness.scene().find("Canvas/" + name)->shown(); }

    Harness harness;
    HeldSceneReads reads;
};

TEST_F(Picker, TheTrainYardStaysClosedUntilChapterOnesMissionFifteenIsWon) {
    open(false);
    EXPECT_TRUE(shown("RegionPicker/TrainYard/Locked"));
    EXPECT_FALSE(shown("RegionPicker/TrainYard/Open"));
    EXPECT_FALSE(shown("Notice"));
    tap("RegionPicker/TrainYard");
    EXPECT_FALSE(harness.store().hasKey(keys::kSelectedRegion));
    EXPECT_EQ(harness.scene().buildIndex(), 0);
    EXPECT_TRUE(shown("Notice")) << "the tap says what opens it";
    EXPECT_EQ(harness.scene().find("Canvas/Notice/Text")->get<Label>()->text,
              "WIN CHAPTER ONE'S MISSION 15 TO OPEN THE TRAIN YARD");
    tap("RegionPicker/Close");
    EXPECT_FALSE(shown("RegionPicker"));
}

TEST_F(Picker, APickGoesToTheRegionBoardThroughTheLoadingScene) {
    struct Case {
        const char* card;
        int region;
        bool chapterOneWon;
    };
    for (const Case& c :
         {Case{"TrainYard", 1, true}, Case{"Ship", 2, false}, Case{"AbandonedCity", 4, false}}) {
        MainMenuFields::leveltoload = 0;
        open(c.chapterOneWon);
        harness.scenes().setBackgroundReader(reads.reader());
        tap(std::string("RegionPicker/") + c.card);
        EXPECT_EQ(harness.store().readInt(keys::kSelectedRegion), c.region) << c.card;
        EXPECT_EQ(MainMenuFields::leveltoload, 7);
        EXPECT_EQ(harness.scene().buildIndex(), 1) << c.card;
        reads.releaseAll();
        harness.frames(2);
        EXPECT_EQ(harness.scene().name(), "Station") << c.card;
    }
}

// The region board equips the rifle of the selected level's tier on every frame; the rifle the
// player had equipped comes back when the main menu does, whether by the board's back button or
// by a new start of the game, and a chapter-one mission is played with it.
TEST_F(Picker, TheRifleEquippedBeforeTheRegionComesBackOnTheMainMenu) {
    for (const bool leaveByBack : {true, false}) {
        harness.store().writeInt(keys::rifleBought(3), 1);
        harness.store().writeInt(keys::kInGameSniper, 3);
        LevelsHandler::levelNumber = 0;
        open(true);
        tap("RegionPicker/TrainYard");
        for (int i = 0; i < 10 && harness.scene().name() != "Station"; ++i) harness.frames(1);
        ASSERT_EQ(harness.scene().name(), "Station");
        tap("Levels/Level2");
        EXPECT_EQ(harness.store().readInt(keys::kInGameSniper), 1) << "the board's tier-1 rifle";
        if (leaveByBack) {
            tap("TopBar/Back");
            for (int i = 0; i < 10 && harness.scene().buildIndex() != 0; ++i) harness.frames(1);
        } else {
            ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
            harness.frames(1);
        }
        ASSERT_EQ(harness.scene().buildIndex(), 0);
        EXPECT_EQ(harness.store().readInt(keys::kInGameSniper), 3) << leaveByBack;
        // Kept once: a later equip on the menu's screens is not undone by the next menu.
        harness.store().writeInt(keys::kInGameSniper, 2);
        ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
        harness.frames(1);
        EXPECT_EQ(harness.store().readInt(keys::kInGameSniper), 2) << leaveByBack;
    }
}

}  // namespace
}  // namespace longshot

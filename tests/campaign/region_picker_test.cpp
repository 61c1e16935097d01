// The main menu's region picker, through its buttons: each region opens with the last level of
// the campaign before it won (the train yard with chapter-one mission 15, the ship with the
// train yard's level 15, the destroyed city with the ship's level 10), a closed one shows what
// opens it and takes no tap but says what opens it, the abandoned city can always be browsed, a
// pick goes to the region board through the loading scene, and the rifle the board chooses is
// put back.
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
    void open() {
        harness.store().writeInt(keys::kInit, 1);  // the welcome gift is behind us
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
    std::string text(const std::string& name) {
        return harness.scene().find("Canvas/" + name)->get<Label>()->text;
    }

    Harness harness;
    HeldSceneReads reads;
};

// The regions that open with a win: the card, its "selectedregion", the key the win writes and
// what the locked card says.
struct Opening {
    const char* card;
    int region;
    std::string key;
    const char* why;
    const char* notice;
};
const Opening kOpenings[] = {
    {"TrainYard", 1, keys::missionSlot(16), "WIN CHAPTER ONE'S MISSION 15",
     "WIN CHAPTER ONE'S MISSION 15 TO OPEN THE TRAIN YARD"},
    {"Ship", 2, keys::trainyardLevel(16), "WIN LEVEL 15 OF THE TRAIN YARD",
     "WIN LEVEL 15 OF THE TRAIN YARD TO OPEN VODIV UVOZUDU"},
    {"DestroyedCity", 3, keys::shipLevel(11), "WIN LEVEL 10 OF VODIV UVOZUDU",
     "WIN LEVEL 10 OF VODIV UVOZUDU TO OPEN PATGONIAN CAMP"},
};

TEST_F(Picker, ARegionStaysClosedUntilTheCampaignBeforeItIsWon) {
    open();
    for (const Opening& o : kOpenings) {
        const std::string card = std::string("RegionPicker/") + o.card;
        EXPECT_TRUE(shown(card + "/Locked")) << o.card;
        EXPECT_FALSE(shown(card + "/Open")) << o.card;
        EXPECT_EQ(text(card + "/Locked/Why"), o.why);
        tap(card);
        EXPECT_FALSE(harness.store().hasKey(keys::kSelectedRegion)) << o.card;
        EXPECT_EQ(harness.scene().buildIndex(), 0) << o.card;
        EXPECT_TRUE(shown("Notice")) << "the tap says what opens it";
        EXPECT_EQ(text("Notice/Text"), o.notice);
    }
    // The key of another region, or any value but 1, opens nothing else.
    harness.store().writeInt(keys::trainyardLevel(15), 1);
    harness.store().writeInt(keys::shipLevel(11), 2);
    harness.frames(1);
    for (const Opening& o : kOpenings)
        EXPECT_TRUE(shown(std::string("RegionPicker/") + o.card + "/Locked")) << o.card;
    // A win behind the open panel shows at once.
    harness.store().writeInt(keys::trainyardLevel(16), 1);
    harness.frames(1);
    EXPECT_FALSE(shown("RegionPicker/Ship/Locked"));
    EXPECT_TRUE(shown("RegionPicker/Ship/Open"));
    EXPECT_TRUE(shown("RegionPicker/DestroyedCity/Locked"));
    tap("RegionPicker/Close");
    EXPECT_FALSE(shown("RegionPicker"));
}

TEST_F(Picker, APickGoesToTheRegionBoardThroughTheLoadingScene) {
    struct Case {
        const char* card;
        int region;
    };
    for (const Opening& o : kOpenings) harness.store().writeInt(o.key, 1);
    for (const Case& c : {Case{"TrainYard", 1}, Case{"Ship", 2}, Case{"DestroyedCity", 3},
                          Case{"AbandonedCity", 4}}) {
        MainMenuFields::leveltoload = 0;
        open();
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

TEST_F(Picker, TheAbandonedCityIsAlwaysOpenAndComingSoon) {
    open();
    EXPECT_TRUE(shown("RegionPicker/AbandonedCity/ComingSoon"));
    EXPECT_EQ(harness.scene().find("Canvas/RegionPicker/AbandonedCity/Locked"), nullptr);
    tap("RegionPicker/AbandonedCity");
    EXPECT_EQ(harness.store().readInt(keys::kSelectedRegion), 4);
}

// The region board equips the rifle of the selected level's tier on every frame; the rifle the
// player had equipped comes back when the main menu does, whether by the board's back button or
// by a new start of the game, and a chapter-one mission is played with it.
TEST_F(Picker, TheRifleEquippedBeforeTheRegionComesBackOnTheMainMenu) {
    for (const bool leaveByBack : {true, false}) {
        harness.store().writeInt(keys::rifleBought(3), 1);
        harness.store().writeInt(keys::kInGameSniper, 3);
        LevelsHandler::levelNumber = 0;
        harness.store().writeInt(keys::missionSlot(16), 1);
        open();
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

// The top bar: on the board its energy shop sells two units and its bar follows the energy, its
// settings steps act on the values themselves, and its quality choice is applied by the next
// screen without being stored; on the armory's screens and the region board it carries the
// level, the wallet, energy for sale, its own settings, the player's name and quitting.
#include <gtest/gtest.h>

#include "front_door.h"
#include "frontend/top_bar.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/display_settings.h"

namespace longshot::testing {
namespace {

using BoardTopBar = FrontDoor;

// The shop is opened once and stays open for all four cases, so each case rewrites the stored
// balances before its tap. Two units must fit under the bar's 10: from 8 a sale ends at exactly
// 10, while from 9 it would reach 11, so the tap must change nothing.
TEST_F(BoardTopBar, ShowsTheBalancesAndSellsTwoUnitsOnlyUpToEight) {
    struct Case {
        std::int32_t energy;
        const char* button;
        std::int32_t energyAfter;
    };
    const Case cases[] = {
        {8, "ForCash", 10}, {9, "ForCash", 9}, {8, "ForGold", 10}, {9, "ForGold", 9}};
    claimedBefore();
    store().writeInt(keys::kCash, 1234);
    openMenu();
    openBoard();
    EXPECT_EQ(text("Canvas/Board/TopBar/Cash/Value"), "1234");
    EXPECT_EQ(text("Canvas/Board/TopBar/Experience/Level"), "Level 1");
    tap("Canvas/Board/TopBar/Energy/GetEnergy");
    // The shop gets its pop-up frames before the first button inside it is tapped.
    harness().frames(kPopUpFrames);
    for (const Case& c : cases) {
        store().writeInt(keys::kEnergy, c.energy);
        // Cash and gold are set to exactly one purchase, so a sale leaves 0 and a refused one
        // leaves the full amount.
        store().writeInt(keys::kCash, 1500);
        store().writeInt(keys::kGold, 200);
        tap(std::string("Canvas/Board/EnergyShop/Card/") + c.button);
        EXPECT_EQ(stored(keys::kEnergy), c.energyAfter) << c.button << " at " << c.energy;
        const bool sold = c.energyAfter != c.energy;
        // Index 3 is the first letter after "For", so 'C' marks the cash button and 'G' the gold
        // one. A sale must empty only the balance it was paid from.
        EXPECT_EQ(stored(keys::kCash), sold && c.button[3] == 'C' ? 0 : 1500) << c.button;
        EXPECT_EQ(stored(keys::kGold), sold && c.button[3] == 'G' ? 0 : 200) << c.button;
    }
}

TEST_F(BoardTopBar, TheEnergyBarFollowsTheEnergy) {
    claimedBefore();
    openMenu();
    openBoard();
    const Image& bar = *find("Canvas/Board/TopBar/Energy/EnergyBack/EnergyBar")->get<Image>();
    // Covers both ends of the bar, empty at 0 and full at 10, with 3 filling 0.3 of it.
    for (const std::int32_t energy : {0, 1, 3, 10}) {
        store().writeInt(keys::kEnergy, energy);
        // The value goes straight into the store, so the bar and its label need a frame to pick it
        // up.
        harness().frames(1);
        EXPECT_FLOAT_EQ(bar.fillAmount(), energy / 10.0f) << energy;
        EXPECT_EQ(text("Canvas/Board/TopBar/Energy/Value"), std::to_string(energy) + " / 10");
    }
}

// Calls the component's methods directly instead of tapping, so the board need not be opened.
TEST_F(BoardTopBar, StepsActOnTheSettingsAndQualityIsNotStored) {
    claimedBefore();
    openMenu();
    TopBar& bar = *find("Canvas/Board/TopBar")->get<TopBar>();
    // Two steps up from 3.5 must end at 4.0, which shows that the second one stops at the upper
    // limit; 0.5 below is the lower limit.
    MainMenuFields::sensitivity = 3.5f;
    bar.SensitivityUp();
    bar.SensitivityUp();
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 4.0f);
    MainMenuFields::sensitivity = 0.5f;
    bar.SensitivityDown();
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 0.5f);
    // From 0.95 the first increase lands on 1.0 and the second must leave it there.
    setGlobalVolume(harness().world(), 0.95f);
    bar.IncreaseVolume();
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);
    bar.IncreaseVolume();
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);

    bar.HighQuality();
    // The choice changes the field at once while the stored quality stays 1. A frame later the
    // display reports 4 for the field's 3, so the two scales are one apart here.
    EXPECT_EQ(MainMenuFields::qualityLevel, 3);
    EXPECT_EQ(stored(keys::kQuality), 1);
    harness().frames(1);  // the menu of this scene applies it
    EXPECT_EQ(displaySettings().qualityLevel(), 4);
}

// Holds the paths that differ between the screens; the settings, name entry, quit and notice paths
// are the same on each and are written out in the tests.
struct BarScreen {
    const char* scene;
    const char* bar;
    const char* energyOffers;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BarScreen; without it a failing case would print the struct's raw bytes.
void PrintTo(const BarScreen& screen, std::ostream* out) {
    *out << screen.scene;
}
constexpr BarScreen kBarScreens[] = {{"armory", "Canvas/TopBar", "Canvas/EnergyOffers"},
                                     {"Gunselection", "Canvas/TopBar", "Canvas/EnergyOffers"},
                                     {"barracks", "Canvas/MainPanel/TopBar", "Canvas/EnergyOffers"},
                                     {"Station", "Canvas/TopBar", "Canvas/GetEnergyPanel"}};

class ScreenTopBar : public FrontDoor, public ::testing::WithParamInterface<BarScreen> {
protected:
    // Call it after the store and the static settings are prepared, so that the scene starts from
    // them. A failed ASSERT returns from this helper only, and the calling test runs on.
    void open() {
        const BarScreen& screen = GetParam();
        ASSERT_TRUE(harness().loadScene(SceneId::byName(screen.scene)));
        harness().frames(2);
    }
    std::string bar(const std::string& part) { return std::string(GetParam().bar) + "/" + part; }
    // Also serves for taps that close a pop-up, since closing needs the same wait.
    void tapAndOpen(const std::string& path) {
        tap(path);
        harness().frames(kPopUpFrames);
    }
};

TEST_P(ScreenTopBar, ShowsTheLevelWalletAndEnergyAndSellsEnergy) {
    claimedBefore();
    store().writeInt(keys::kSelectedRegion, 1);
    store().writeInt(keys::kXpLevel, 3);
    // Level 3's threshold is 60, so 30 points fill half of the bar.
    store().writeInt(keys::kXp, 30);
    store().writeInt(keys::kCash, 1234);
    store().writeInt(keys::kGold, 200);
    store().writeInt(keys::kEnergy, 7);
    open();
    EXPECT_EQ(text(bar("Experience/Level")), "Level 3");
    EXPECT_FLOAT_EQ(find(bar("Experience/XpBack/XpBar"))->get<Image>()->fillAmount(), 0.5f);
    EXPECT_EQ(text(bar("Cash/Value")), "1234");
    EXPECT_EQ(text(bar("Gold/Value")), "200");
    EXPECT_EQ(text(bar("Energy/Value")), "7 / 10");

    tapAndOpen(bar("Energy/GetEnergy"));
    ASSERT_TRUE(shown(GetParam().energyOffers));
    tap(std::string(GetParam().energyOffers) + "/Card/ForGold");
    EXPECT_EQ(stored(keys::kEnergy), 9);
    EXPECT_EQ(stored(keys::kGold), 0);
    // The notice is already there right after the tap, while the bar's energy label is read only
    // after another frame.
    EXPECT_EQ(text("Canvas/Notice/Text"), "+2 ENERGY FOR 200 GOLD");
    harness().frames(1);
    EXPECT_EQ(text(bar("Energy/Value")), "9 / 10");

    store().writeInt(keys::kXp, 60);  // level 3's threshold
    harness().frames(1);
    // The level is raised by the running frame, not by the write to the store, and its notice
    // replaces the one from the purchase.
    EXPECT_EQ(stored(keys::kXpLevel), 4);
    EXPECT_TRUE(shown("Canvas/Notice"));
    EXPECT_EQ(text("Canvas/Notice/Text"), "LEVEL 4 REACHED!");
}

TEST_P(ScreenTopBar, ItsSettingsStepTheValuesTakeTheNameAndQuitAfterAsking) {
    RecordedQuit quit;
    // Provided before the scene opens, so that confirming the quit only raises a counter the test
    // can read.
    harness().world().provide<QuitService>(quit);
    claimedBefore();
    store().writeInt(keys::kSelectedRegion, 1);
    // These fields are static and not tied to a scene, so the test sets its own starting values;
    // quality 1 is the one that lights the "Low" marker.
    MainMenuFields::qualityLevel = 1;
    MainMenuFields::sensitivity = 3.0f;
    setGlobalVolume(harness().world(), 0.5f);
    open();
    const std::string card = "Canvas/BarSettings/Card/";
    tapAndOpen(bar("Settings"));
    ASSERT_TRUE(shown("Canvas/BarSettings"));
    // Looks the marker up afresh on each call and reads whether its image is enabled, which is how
    // the chosen quality is shown.
    const auto markerOn = [&](const char* quality) {
        return find(card + quality + "/Marker")->get<Image>()->enabled();
    };
    EXPECT_TRUE(markerOn("Low"));
    tap(card + "High");
    harness().frames(1);
    EXPECT_EQ(MainMenuFields::qualityLevel, 3);
    EXPECT_EQ(stored(keys::kQuality), 1) << "the bar's choice is not stored";
    EXPECT_TRUE(markerOn("High"));
    EXPECT_FALSE(markerOn("Low"));
    // One step up takes 3.0 to 3.5, and one step down takes the volume from 0.5 to 0.4, shown as
    // 40%.
    tap(card + "Sensitivity/Up");
    tap(card + "Volume/Down");
    harness().frames(1);
    EXPECT_EQ(text(card + "Sensitivity/Value"), "3.5");
    EXPECT_EQ(text(card + "Volume/Value"), "40%");
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 3.5f);

    tapAndOpen(card + "Name");
    for (const char* key : {"KeyJ", "KeyO", "Done"})
        tap("Canvas/NameEntry/Card/" + std::string(key));
    // "Done" stores the name at once, before the entry has had the frames it needs to close.
    EXPECT_EQ(store().readText(keys::kName), "JO");
    harness().frames(kPopUpFrames);  // the entry closes
    EXPECT_FALSE(shown("Canvas/NameEntry"));

    tapAndOpen(card + "Quit");
    EXPECT_TRUE(shown("Canvas/BarQuit"));
    // Refusing must close the question and leave the count at 0, so the single quit counted at the
    // end can come only from "Yes".
    tapAndOpen("Canvas/BarQuit/Card/No");
    EXPECT_FALSE(shown("Canvas/BarQuit"));
    EXPECT_EQ(quit.quits, 0);
    tapAndOpen(card + "Quit");
    tap("Canvas/BarQuit/Card/Yes");
    EXPECT_EQ(quit.quits, 1);
    EXPECT_EQ(harness().adverts().count(LocalAdvertising::Request::Interstitial), 0)
        << "the bar quits with no advert, unlike the menu";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTopBar, ::testing::ValuesIn(kBarScreens),
                         [](const ::testing::TestParamInfo<BarScreen>& info) {
                             // The scene's name becomes part of the test's name, so each must be
                             // unique and hold only letters and digits.
                             return std::string(info.param.scene);
                         });

}  // namespace
}  // namespace longshot::testing

// The board's top bar: its energy shop sells two units, its settings steps act on the values
// themselves, and its quality choice is applied by the next screen without being stored.
#include <gtest/gtest.h>

#include "front_door.h"
#include "frontend/top_bar.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/display_settings.h"

namespace longshot::testing {
namespace {

using BoardTopBar = FrontDoor;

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
    harness().frames(kPopUpFrames);
    for (const Case& c : cases) {
        store().writeInt(keys::kEnergy, c.energy);
        store().writeInt(keys::kCash, 1500);
        store().writeInt(keys::kGold, 200);
        tap(std::string("Canvas/Board/EnergyShop/Card/") + c.button);
        EXPECT_EQ(stored(keys::kEnergy), c.energyAfter) << c.button << " at " << c.energy;
        const bool sold = c.energyAfter != c.energy;
        EXPECT_EQ(stored(keys::kCash), sold && c.button[3] == 'C' ? 0 : 1500) << c.button;
        EXPECT_EQ(stored(keys::kGold), sold && c.button[3] == 'G' ? 0 : 200) << c.button;
    }
}

TEST_F(BoardTopBar, TheEnergyBarFollowsTheEnergy) {
    claimedBefore();
    openMenu();
    openBoard();
    const Image& bar = *find("Canvas/Board/TopBar/Energy/EnergyBack/EnergyBar")->get<Image>();
    for (const std::int32_t energy : {0, 1, 3, 10}) {
        store().writeInt(keys::kEnergy, energy);
        harness().frames(1);
        EXPECT_FLOAT_EQ(bar.fillAmount(), energy / 10.0f) << energy;
        EXPECT_EQ(text("Canvas/Board/TopBar/Energy/Value"), std::to_string(energy) + " / 10");
    }
}

TEST_F(BoardTopBar, StepsActOnTheSettingsAndQualityIsNotStored) {
    claimedBefore();
    openMenu();
    TopBar& bar = *find("Canvas/Board/TopBar")->get<TopBar>();
    MainMenuFields::sensitivity = 3.5f;
    bar.SensitivityUp();
    bar.SensitivityUp();
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 4.0f);
    MainMenuFields::sensitivity = 0.5f;
    bar.SensitivityDown();
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 0.5f);
    setGlobalVolume(harness().world(), 0.95f);
    bar.IncreaseVolume();
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);
    bar.IncreaseVolume();
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);

    bar.HighQuality();
    EXPECT_EQ(MainMenuFields::qualityLevel, 3);
    EXPECT_EQ(stored(keys::kQuality), 1);
    harness().frames(1);  // the menu of this scene applies it
    EXPECT_EQ(displaySettings().qualityLevel(), 4);
}

}  // namespace
}  // namespace longshot::testing

// The main menu through taps: the first run and its welcome gift, the mission panel, the wipe,
// energy for cash and gold, the settings panel, the links while offline and online, quitting.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "front_door.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/display_settings.h"
#include "platform/services/link_opener.h"
#include "platform/services/online_settings.h"
#include "platform/services/web_requests.h"
#include "platform/ui/slider.h"

namespace longshot::testing {
namespace {

// These paths are looked up from the scene's root, and the tests append child names to them.
// kSettings names the card inside the settings pop-up, so whether the pop-up itself is up is asked
// of its parent, "Canvas/Settings".
constexpr const char* kWelcome = "Canvas/Welcome";
constexpr const char* kReward = "Canvas/Reward";
constexpr const char* kSettings = "Canvas/Settings/Card";
constexpr const char* kPanel = "Canvas/Main/MissionCard";

using MainMenuScreen = FrontDoor;

// The fixture writes only the energy keys and zeroes MainMenuFields, so each value checked here
// must have been written by the menu within the two frames of openMenu.
TEST_F(MainMenuScreen, AFreshStoreRunsTheFirstRunAndOffersTheWelcomeGift) {
    openMenu();
    EXPECT_TRUE(shown(kWelcome));
    EXPECT_EQ(stored(keys::kQuality), 1);
    EXPECT_EQ(store().readFloat(keys::kSensitivity), 3.0f);
    EXPECT_EQ(store().readFloat(keys::kVolume), 0.5f);
    EXPECT_EQ(stored(keys::kNextMission), 1);
    EXPECT_EQ(stored(keys::kCurrentMission), 1);
    EXPECT_EQ(stored(keys::kInGameSniper), 1);
    EXPECT_EQ(MainMenuFields::qualityLevel, 1);
    EXPECT_EQ(MainMenuFields::sensitivity, 3.0f);
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 0.5f);
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "FINAL CALL");
    EXPECT_EQ(text("Canvas/Main/TopStrip/Experience/Level"), "Level 1");
}

// The gift is 500 cash and 5 gold on top of what is stored: 350 becomes 850 and 2 becomes 7. The
// claim also sets kInit to 1, and that key keeps the gift from being offered again.
TEST_F(MainMenuScreen, TheGiftAddsToWhatThePlayerHasAndIsClaimedOnce) {
    // Played before claiming: the gift adds to the balances instead of replacing them.
    store().writeInt(keys::kCash, 350);
    store().writeInt(keys::kGold, 2);
    openMenu();
    // The card's opening transition has to end before its button is tapped, so each pop-up here is
    // given kPopUpFrames first.
    harness().frames(kPopUpFrames);
    tap(std::string(kWelcome) + "/Card/Claim");
    harness().frames(kPopUpFrames);
    EXPECT_EQ(stored(keys::kCash), 850);
    EXPECT_EQ(stored(keys::kGold), 7);
    EXPECT_EQ(stored(keys::kInit), 1);
    EXPECT_FALSE(shown(kWelcome));
    EXPECT_TRUE(shown(kReward));
    EXPECT_EQ(text(std::string(kReward) + "/Card/Title"), "WELCOME GIFT");
    // After a plain claim the text names the gift itself, not the new balances of 850 and 7.
    EXPECT_EQ(text(std::string(kReward) + "/Card/Text"), "500 CASH, 5 GOLD");
    EXPECT_EQ(text("Canvas/Main/TopStrip/Cash/Value"), "850");
    tap(std::string(kReward) + "/Card/Ok");
    harness().frames(kPopUpFrames);
    EXPECT_FALSE(shown(kReward));

    // The next start offers no gift and runs no first-run step.
    store().writeInt(keys::kQuality, 3);
    // Loading the menu scene again in the same harness stands for the next start, since the store
    // keeps its contents between the two loads.
    openMenu();
    EXPECT_FALSE(shown(kWelcome));
    EXPECT_EQ(stored(keys::kQuality), 3);
}

// A claim through an advert pays the same 500 and 5, but only if a rewarded advert is ready. A
// refused tap leaves the balance and the welcome card as they were, so the player can try again.
TEST_F(MainMenuScreen, TheAdvertClaimNeedsAReadyAdvertAndNamesTheNewBalances) {
    store().writeInt(keys::kCash, 100);
    harness().adverts().rewardedReady = false;
    openMenu();
    harness().frames(kPopUpFrames);
    tap(std::string(kWelcome) + "/Card/AdvertClaim");
    EXPECT_EQ(stored(keys::kCash), 100);
    EXPECT_TRUE(shown(kWelcome));

    harness().adverts().rewardedReady = true;
    tap(std::string(kWelcome) + "/Card/AdvertClaim");
    harness().frames(kPopUpFrames);
    EXPECT_EQ(stored(keys::kCash), 600);
    EXPECT_EQ(stored(keys::kGold), 5);
    EXPECT_EQ(harness().adverts().count(LocalAdvertising::Request::Rewarded), 1);
    // Unlike the plain claim, this text gives the balances after the gift: 100 + 500 is 600 cash,
    // and 0 + 5 is 5 gold.
    EXPECT_EQ(text(std::string(kReward) + "/Card/Text"), "600 CASH, 5 GOLD");
}

// kInit is still missing here, so the gift is offered and the first-run step meets values that
// already exist. It must fill in only what is absent: every stored value differs from its default
// (1, 1, 3.0 and 0.5) so that an overwrite would show.
TEST_F(MainMenuScreen, ComingBackBeforeClaimingKeepsTheMissionReachedAndTheSettings) {
    store().writeInt(keys::kNextMission, 5);
    store().writeInt(keys::kQuality, 3);
    store().writeFloat(keys::kSensitivity, 1.5f);
    store().writeFloat(keys::kVolume, 0.8f);
    openMenu();
    EXPECT_TRUE(shown(kWelcome));
    EXPECT_EQ(stored(keys::kNextMission), 5);
    // The current mission is taken from the stored next mission, 5, and not reset to 1 as on an
    // empty store.
    EXPECT_EQ(stored(keys::kCurrentMission), 5);
    EXPECT_EQ(stored(keys::kQuality), 3);
    EXPECT_EQ(MainMenuFields::qualityLevel, 3);
    // The sliders hold the stored values, so their every-frame copy keeps them.
    EXPECT_FLOAT_EQ(store().readFloat(keys::kSensitivity), 1.5f);
    EXPECT_FLOAT_EQ(store().readFloat(keys::kVolume), 0.8f);
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 1.5f);
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "POCKETPICKER");
}

// The panel reads kNextMission every frame, so a change in the store shows after one frame without
// loading the scene again.
TEST_F(MainMenuScreen, TheMissionPanelFollowsNextMissionAndKeepsItsTextsOtherwise) {
    claimedBefore();
    store().writeInt(keys::kNextMission, 4);
    openMenu();
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "BOILER BOMB");
    EXPECT_EQ(text(std::string(kPanel) + "/Number"), "4/15");
    EXPECT_EQ(text(std::string(kPanel) + "/Objective"),
              "Stop the Man From <color=orange>Blowing The Boiler</color>");
    // EXPECT_FLOAT_EQ allows only four units in the last place, so the fill must be 0.214 as
    // written. A computed 3/14, about 0.2142857, would fail.
    EXPECT_FLOAT_EQ(
        find(std::string(kPanel) + "/ProgressBack/Progress")->get<Image>()->fillAmount(), 0.214f);
    store().writeInt(keys::kNextMission, 15);
    harness().frames(1);
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "KILL WITH NO MERCY");
    // After a wipe "nextmission" reads 0: the panel keeps what it showed.
    store().writeInt(keys::kNextMission, 0);
    harness().frames(1);
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "KILL WITH NO MERCY");
    EXPECT_EQ(text(std::string(kPanel) + "/Number"), "15/15");
}

// One frame must do things in order: the key wipes the store, then the labels read the balances,
// so they show 0 and not the old 900 and 40.
TEST_F(MainMenuScreen, KeyHWipesTheStoreAndTheLabelsShowZeroOnThatFrame) {
    claimedBefore();
    store().writeInt(keys::kCash, 900);
    store().writeInt(keys::kGold, 40);
    store().writeInt(keys::kNextMission, 6);
    openMenu();
    EXPECT_EQ(text("Canvas/Main/TopStrip/Cash/Value"), "900");
    // The key goes down on the gesture's first frame; check right after it.
    harness().input().pressKey(Key::H);
    harness().frames(1);
    EXPECT_EQ(text("Canvas/Main/TopStrip/Cash/Value"), "0");
    EXPECT_EQ(text("Canvas/Main/TopStrip/Gold/Value"), "0");
    EXPECT_FALSE(store().hasKey(keys::kInit));
    EXPECT_FALSE(store().hasKey(keys::kNextMission));
    // Written again from the sliders on the same frame.
    EXPECT_TRUE(store().hasKey(keys::kVolume));
    // This is still the title of mission 6. The wiped key reads 0, which has no mission, so the
    // panel is left alone.
    EXPECT_EQ(text(std::string(kPanel) + "/Title"), "GANGSTERS PATROLLING");
}

// The buttons differ in price and in limit. Cash costs 1500 and stops at 9 energy, gold costs 200
// and fills up to 10.
TEST_F(MainMenuScreen, EnergyForCashAndGoldHaveTheirOwnLimits) {
    struct Case {
        std::int32_t energy;
        const char* button;
        std::int32_t energyAfter;
        std::int32_t cashAfter;
        std::int32_t goldAfter;
    };
    // Each row starts with 2000 cash and 300 gold. At 8, ForCash gives 9 and leaves 500 cash; at 9
    // it is refused and the 2000 stay. At 9, ForGold still gives 10 and leaves 100 gold; at 10 it
    // is refused too.
    const Case cases[] = {
        {8, "ForCash", 9, 500, 300},    {9, "ForCash", 9, 2000, 300}, {9, "ForGold", 10, 2000, 100},
        {10, "ForGold", 10, 2000, 300}, {8, "ForGold", 9, 2000, 100},
    };
    claimedBefore();
    store().writeInt(keys::kEnergy, 8);
    openMenu();
    tap("Canvas/Main/TopStrip/Energy/GetEnergy");
    harness().frames(kPopUpFrames);
    // Energy and both balances are written anew for each row, so no row depends on what the one
    // before it spent.
    for (const Case& c : cases) {
        store().writeInt(keys::kEnergy, c.energy);
        store().writeInt(keys::kCash, 2000);
        store().writeInt(keys::kGold, 300);
        tap(std::string("Canvas/EnergyShop/Card/") + c.button);
        EXPECT_EQ(stored(keys::kEnergy), c.energyAfter) << c.button << " at " << c.energy;
        EXPECT_EQ(stored(keys::kCash), c.cashAfter) << c.button << " at " << c.energy;
        EXPECT_EQ(stored(keys::kGold), c.goldAfter) << c.button << " at " << c.energy;
    }
    // Short of money nothing happens.
    store().writeInt(keys::kEnergy, 3);
    // 1499 is one short of the price, and 3 energy is far below the limit, so only the missing
    // money can be the reason for the refusal.
    store().writeInt(keys::kCash, 1499);
    tap("Canvas/EnergyShop/Card/ForCash");
    EXPECT_EQ(stored(keys::kEnergy), 3);
    EXPECT_EQ(stored(keys::kCash), 1499);
    // The buy button answers only below full energy.
    store().writeInt(keys::kEnergy, 10);
    // The button's state is set during a frame, so the new energy shows on it only after one has
    // run.
    harness().frames(1);
    EXPECT_FALSE(find("Canvas/Main/TopStrip/Energy/GetEnergy")->get<Button>()->interactable);
}

// Each bonus pays 5 of its own currency: gold goes from 10 to 15, cash from 0 to 5. The first tap,
// with no advert ready, must neither pay nor count as a shown advert, which is why the final count
// is 2.
TEST_F(MainMenuScreen, AdvertBonusesPayFiveOnlyWithAReadyAdvert) {
    claimedBefore();
    store().writeInt(keys::kGold, 10);
    harness().adverts().rewardedReady = false;
    openMenu();
    tap("Canvas/Main/Screens/Adverts/GoldBonus");
    EXPECT_EQ(stored(keys::kGold), 10);
    harness().adverts().rewardedReady = true;
    harness().adverts().cooldownSeconds = 0.0;  // two adverts in a row
    tap("Canvas/Main/Screens/Adverts/GoldBonus");
    tap("Canvas/Main/Screens/Adverts/CashBonus");
    EXPECT_EQ(stored(keys::kGold), 15);
    EXPECT_EQ(stored(keys::kCash), 5);
    EXPECT_EQ(text("Canvas/Main/TopStrip/Gold/Value"), "15");
    EXPECT_EQ(harness().adverts().count(LocalAdvertising::Request::Rewarded), 2);
}

// The advertising stand-in wants two minutes after a rewarded advert: every advert button of the
// menu is off through them and says how long is left, and a tap then pays nothing.
TEST_F(MainMenuScreen, AdvertButtonsPayWhatTheyShouldAndWaitOutTheCooldown) {
    constexpr const char* kAdvertEnergy = "Canvas/EnergyShop/Card/ForAdvert";
    constexpr const char* kGoldBonus = "Canvas/Main/Screens/Adverts/GoldBonus";
    constexpr const char* kSupport = "Canvas/Settings/Card/Support";
    claimedBefore();
    store().writeInt(keys::kEnergy, 5);
    openMenu();
    // The count runs from the start of the test, so it is 1 after the energy advert and 2 after
    // the support one.
    const auto rewarded = [&] {
        return harness().adverts().count(LocalAdvertising::Request::Rewarded);
    };
    const auto interactable = [&](const char* path) {
        return find(path)->get<Button>()->interactable;
    };
    tap("Canvas/Main/TopStrip/Energy/GetEnergy");
    harness().frames(kPopUpFrames);
    EXPECT_EQ(text("Canvas/EnergyShop/Card/AdvertWait"), "");
    tap(kAdvertEnergy);
    EXPECT_EQ(stored(keys::kEnergy), 6) << "an advert's energy";
    EXPECT_EQ(rewarded(), 1);
    // The tap starts the cooldown, but the button and its label take it up on the next frame.
    harness().frames(1);
    EXPECT_FALSE(interactable(kAdvertEnergy));
    EXPECT_EQ(text("Canvas/EnergyShop/Card/AdvertWait"), "NEXT AD IN 2:00");
    tap(kAdvertEnergy);
    EXPECT_EQ(stored(keys::kEnergy), 6) << "refused during the cooldown";
    tap("Canvas/EnergyShop/Card/Close");
    harness().frames(kPopUpFrames);

    // The menu's bonuses wait out the same cooldown.
    EXPECT_FALSE(interactable(kGoldBonus));
    // Over twenty frames have passed since the advert and the label still says 2:00, because a
    // part of a second left over is rounded up.
    EXPECT_EQ(text("Canvas/Main/Screens/Adverts/Wait"), "NEXT AD IN 2:00");
    tap(kGoldBonus);
    EXPECT_EQ(stored(keys::kGold), 0);
    // The cooldown counts real time, at the end of each frame.
    harness().frames(1, 61.0);
    // The long frame takes its 61 seconds off only at its end, so a second frame is needed for the
    // label to read them. Of 120 seconds a little under 59 are left, shown as 0:59.
    harness().frames(1);
    EXPECT_EQ(text("Canvas/Main/Screens/Adverts/Wait"), "NEXT AD IN 0:59");
    harness().frames(1, 60.0);
    // Another 60 seconds end the wait, and again the frame after is the one that turns the button
    // on and clears the label.
    harness().frames(1);
    EXPECT_TRUE(interactable(kGoldBonus));
    EXPECT_EQ(text("Canvas/Main/Screens/Adverts/Wait"), "");

    // Supporting the game shows an advert and pays nothing.
    tap("Canvas/Main/BottomRow/Settings");
    harness().frames(kPopUpFrames);
    tap(kSupport);
    EXPECT_EQ(rewarded(), 2);
    // Energy is still the 6 from the first advert, and gold and cash are still 0, so the second
    // advert paid nothing. It does start a full cooldown of its own.
    EXPECT_EQ(stored(keys::kEnergy), 6);
    EXPECT_EQ(stored(keys::kGold), 0);
    EXPECT_EQ(stored(keys::kCash), 0);
    harness().frames(1);
    EXPECT_FALSE(interactable(kSupport));
    EXPECT_EQ(text("Canvas/Settings/Card/SupportWait"), "NEXT AD IN 2:00");
}

// Without an advertising service every advert button stays off and says so.
TEST_F(MainMenuScreen, WithoutAdvertsTheirButtonsStayOff) {
    // Whether adverts exist is settled when a harness is built, so this test makes its own. The
    // fixture's helpers such as tap and find act on the fixture's harness, so objects are looked
    // up by hand here.
    HarnessOptions setup;
    setup.adverts = false;
    Harness noAdverts(setup);
    noAdverts.store().writeInt(keys::kInit, 1);
    ASSERT_TRUE(noAdverts.loadScene(SceneId::byName("UI_MainMenu")));
    noAdverts.frames(2);
    const Object* bonus = noAdverts.scene().find("Canvas/Main/Screens/Adverts/GoldBonus");
    EXPECT_FALSE(bonus->get<Button>()->interactable);
    EXPECT_EQ(noAdverts.scene().find("Canvas/Main/Screens/Adverts/Wait")->get<Label>()->text,
              "NO AD READY");
}

// The player's name from the settings: the on-screen keys type by touch, a keyboard types once
// the name is being edited, and its H is a letter then, not the key that wipes the progress.
TEST_F(MainMenuScreen, TheNameIsTypedByTouchAndKeyboardAndStoredWhenDone) {
    constexpr const char* kEntry = "Canvas/NameEntry";
    // This local string does not hide the keys namespace: a name before "::" is looked up only
    // among namespaces, types and templates, so keys::kName below still means the store key.
    const std::string keys = std::string(kEntry) + "/Card/";
    claimedBefore();
    store().writeText(keys::kName, "Sam");
    openMenu();
    tap("Canvas/Main/BottomRow/Settings");
    harness().frames(kPopUpFrames);
    tap("Canvas/Settings/Card/Name");
    harness().frames(kPopUpFrames);
    ASSERT_TRUE(shown(kEntry));
    EXPECT_EQ(text(keys + "Field/Text"), "Sam");
    tap(keys + "KeyA");
    harness().frames(1);
    // The bar at the end is the caret, drawn only while the name is being edited; before the first
    // key the field showed plain "Sam".
    EXPECT_EQ(text(keys + "Field/Text"), "SamA|") << "the key begins the edit";
    // Text and key presses reach the input separately, so both are sent, as a real keyboard would.
    // The text adds the letter, and the key press must not reach the wipe.
    harness().input().type("h");
    harness().input().pressKey(Key::H);
    harness().frames(2);
    EXPECT_EQ(stored(keys::kInit), 1) << "nothing was wiped";
    // The name goes from "SamAh" to "SamAh ", then "SamAh Q", and Erase takes the Q off again.
    // Done stores "SamAh " with its last space kept.
    tap(keys + "Space");
    tap(keys + "KeyQ");
    tap(keys + "Erase");
    tap(keys + "Done");
    EXPECT_EQ(store().readText(keys::kName), "SamAh ");
    harness().frames(kPopUpFrames);
    EXPECT_FALSE(shown(kEntry)) << "done closes the entry";
    harness().input().pressKey(Key::H);
    harness().frames(2);
    EXPECT_FALSE(store().hasKey(keys::kName)) << "out of the field, H is the wipe key again";
}

// A level reached on the menu, and energy bought, are said for a moment.
TEST_F(MainMenuScreen, ALevelReachedAndAPurchaseAreSaid) {
    constexpr const char* kNotice = "Canvas/Notice";
    claimedBefore();
    store().writeInt(keys::kXpLevel, 1);
    openMenu();
    EXPECT_FALSE(shown(kNotice));
    store().writeInt(keys::kXp, 25);
    harness().frames(1);
    EXPECT_EQ(stored(keys::kXpLevel), 2);
    EXPECT_TRUE(shown(kNotice));
    EXPECT_EQ(text(std::string(kNotice) + "/Text"), "LEVEL 2 REACHED!");
    // A single frame of 3 seconds outlasts the notice, so there is no need to play its whole time
    // frame by frame.
    harness().frames(1, 3.0);
    EXPECT_FALSE(shown(kNotice)) << "gone after its seconds";

    store().writeInt(keys::kEnergy, 5);
    // Exactly one purchase's worth of gold, so the first tap succeeds and leaves 0, and the second
    // is refused.
    store().writeInt(keys::kGold, 200);
    tap("Canvas/Main/TopStrip/Energy/GetEnergy");
    harness().frames(kPopUpFrames);
    tap("Canvas/EnergyShop/Card/ForGold");
    EXPECT_TRUE(shown(kNotice));
    EXPECT_EQ(text(std::string(kNotice) + "/Text"), "+1 ENERGY FOR 200 GOLD");
    // The first notice must be gone before the second tap, or it could not be told from a new one.
    harness().frames(1, 3.0);
    tap("Canvas/EnergyShop/Card/ForGold");  // short of gold: nothing bought, nothing said
    EXPECT_FALSE(shown(kNotice));
}

// The gold balance in the top strip is itself a button, and the shop's panel stays hidden until it
// is tapped.
TEST_F(MainMenuScreen, TheBalancesOpenThePurchaseShop) {
    claimedBefore();
    openMenu();
    EXPECT_FALSE(shown("Canvas/Main/Shop/Panel"));
    tap("Canvas/Main/TopStrip/Gold");
    harness().frames(kPopUpFrames);
    EXPECT_TRUE(shown("Canvas/Main/Shop/Panel"));
}

class SettingsPanel : public FrontDoor {
protected:
    // Runs before each test of this class, so they all start as a returning player with the
    // settings open and their opening transition over.
    void SetUp() override {
        claimedBefore();
        openMenu();
        tap("Canvas/Main/BottomRow/Settings");
        harness().frames(kPopUpFrames);
    }
    // The frame after the tap lets the menu's every-frame copy run, so a test sees the value that
    // lasts, not just what the button set.
    void tapSetting(const std::string& row, const std::string& which) {
        tap(std::string(kSettings) + "/" + row + "/" + which);
        harness().frames(1);
    }
    // Gives the row's slider so a test can set a start value directly. The row must exist, as the
    // result of find is used unchecked.
    Slider& slider(const std::string& row) {
        return *find(std::string(kSettings) + "/" + row + "/Slider")->get<Slider>();
    }
};

// From 3.5 Up gives 4.0, and a second Up stays at 4.0; from 0.5 Down stays at 0.5. So the range is
// 0.5 to 4.0.
TEST_F(SettingsPanel, SensitivityStepsStopAtTheirLimitsAndStay) {
    slider("Sensitivity").setValue(3.5f);
    // The slider's value has to be copied out by a frame before the button steps on from it.
    harness().frames(1);
    tapSetting("Sensitivity", "Up");
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 4.0f);
    // The slider is copied to the store every frame, so a step that did not move the slider too
    // would be undone here.
    EXPECT_FLOAT_EQ(store().readFloat(keys::kSensitivity), 4.0f) << "the slider's copy keeps it";
    tapSetting("Sensitivity", "Up");
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 4.0f);
    slider("Sensitivity").setValue(0.5f);
    harness().frames(1);
    tapSetting("Sensitivity", "Down");
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 0.5f);
}

// 0.95 goes up to 1.0 and 0.05 down to 0.0, and a further tap at either end changes nothing. Both
// the volume in use and the stored one must stop there.
TEST_F(SettingsPanel, VolumeStepsStayWithinZeroAndOne) {
    slider("Volume").setValue(0.95f);
    harness().frames(1);
    tapSetting("Volume", "Up");
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);
    EXPECT_FLOAT_EQ(store().readFloat(keys::kVolume), 1.0f);
    tapSetting("Volume", "Up");
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 1.0f);
    slider("Volume").setValue(0.05f);
    harness().frames(1);
    tapSetting("Volume", "Down");
    EXPECT_FLOAT_EQ(globalVolume(harness().world()), 0.0f);
    tapSetting("Volume", "Down");
    EXPECT_FLOAT_EQ(store().readFloat(keys::kVolume), 0.0f);
}

TEST_F(SettingsPanel, QualityChoicesGoToPlatformLevelsZeroTwoFour) {
    const std::pair<const char*, int> choices[] = {{"High", 4}, {"Low", 0}, {"Medium", 2}};
    for (const auto& [button, level] : choices) {
        tap(std::string(kSettings) + "/" + button);
        harness().frames(1);
        EXPECT_EQ(displaySettings().qualityLevel(), level) << button;
        // All three markers are checked after each choice, so the test also fails if an earlier
        // choice's marker stays on.
        for (const char* marker : {"Low", "Medium", "High"})
            EXPECT_EQ(
                find(std::string(kSettings) + "/" + marker + "/Marker")->get<Image>()->enabled(),
                std::string(marker) == button)
                << button << " " << marker;
    }
    // The store keeps the choice's own number from 1 to 3, not the platform level; for Medium,
    // tapped last, both happen to be 2.
    EXPECT_EQ(stored(keys::kQuality), 2);
    // A value outside 1..3 changes nothing.
    MainMenuFields::qualityLevel = 7;
    harness().frames(1);
    EXPECT_EQ(displaySettings().qualityLevel(), 2);
    EXPECT_TRUE(find(std::string(kSettings) + "/Medium/Marker")->get<Image>()->enabled());
}

// A web service whose one request the test answers.
class AnsweredRequests : public WebRequests {
public:
    // The caller gets a read-only view of the request while the test keeps the writable one in
    // pending. A new fetch replaces pending, so only the latest request can be answered.
    std::shared_ptr<const PageRequest> fetch(const std::string& url) override {
        asked.push_back(url);
        pending = std::make_shared<PageRequest>();
        return pending;
    }
    std::vector<std::string> asked;
    std::shared_ptr<PageRequest> pending;
};

class RecordedLinks : public LinkOpener {
public:
    // Opens nothing: it notes the link and reports success.
    bool open(const std::string& link) override {
        opened.push_back(link);
        return true;
    }
    std::vector<std::string> opened;
};

TEST_F(MainMenuScreen, RatingShowsTheOfflineNoticeUntilTheCheckAnswersOnline) {
    AnsweredRequests requests;
    RecordedLinks links;
    OnlineSettings settings;
    settings.checkPage = "http://127.0.0.1:9/";
    settings.links["rate"] = "https://example.invalid/rate";
    // The services must be in place before openMenu, because the menu asks for the check page as
    // it starts.
    harness().world().provide<WebRequests>(requests);
    harness().world().provide<LinkOpener>(links);
    harness().world().provide<OnlineSettings>(settings);
    claimedBefore();
    openMenu();
    ASSERT_EQ(requests.asked, std::vector<std::string>{"http://127.0.0.1:9/"});

    tap("Canvas/Main/BottomRow/Rate");
    EXPECT_TRUE(shown("Canvas/NoInternet")) << "no answer yet counts as offline";
    tap("Canvas/NoInternet/Card/Ok");
    EXPECT_FALSE(shown("Canvas/NoInternet"));

    requests.pending->finish(true);
    harness().frames(2);
    EXPECT_TRUE(menu().connectionStatus);
    tap("Canvas/Main/BottomRow/Rate");
    EXPECT_FALSE(shown("Canvas/NoInternet"));
    // Exactly one link was opened, so the first tap, made while offline, showed the notice instead
    // of opening it.
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.invalid/rate"});
}

TEST_F(MainMenuScreen, AFailedCheckStaysOffline) {
    AnsweredRequests requests;
    harness().world().provide<WebRequests>(requests);
    claimedBefore();
    openMenu();
    // A finished request that failed is treated like one without an answer: the status stays false
    // and the More button shows the same notice as Rate.
    requests.pending->finish(false);
    harness().frames(2);
    EXPECT_FALSE(menu().connectionStatus);
    tap("Canvas/Main/BottomRow/More");
    EXPECT_TRUE(shown("Canvas/NoInternet"));
}

TEST_F(MainMenuScreen, QuittingAsksFirstThenShowsTheAdvertsAndEnds) {
    RecordedQuit quit;
    harness().world().provide<QuitService>(quit);
    claimedBefore();
    openMenu();
    tap("Canvas/Main/BottomRow/Quit");
    harness().frames(kPopUpFrames);
    EXPECT_TRUE(shown("Canvas/Quit"));
    tap("Canvas/Quit/Card/No");
    harness().frames(kPopUpFrames);
    EXPECT_FALSE(shown("Canvas/Quit"));
    // No only closes the question. The application ends on Yes alone, which also shows one
    // interstitial advert and the banner.
    EXPECT_EQ(quit.quits, 0);

    tap("Canvas/Main/BottomRow/Quit");
    harness().frames(kPopUpFrames);
    tap("Canvas/Quit/Card/Yes");
    EXPECT_EQ(quit.quits, 1);
    EXPECT_EQ(harness().adverts().count(LocalAdvertising::Request::Interstitial), 1);
    EXPECT_TRUE(harness().adverts().bannerShown());
}

// The phone's back button, Escape on a keyboard: the pop-up on top goes first, then the board,
// and on the menu itself it asks whether to quit, which it does not do on its own.
TEST_F(MainMenuScreen, TheBackKeyClosesTheTopPanelThenAsksToQuit) {
    RecordedQuit quit;
    harness().world().provide<QuitService>(quit);
    claimedBefore();
    openMenu();
    // One frame takes the key press, and the rest let the closing or opening transition end before
    // anything is checked.
    auto back = [this] {
        harness().input().pressKey(Key::Escape);
        harness().frames(1 + kPopUpFrames);
    };
    tap("Canvas/Main/BottomRow/Settings");
    harness().frames(kPopUpFrames);
    // Called directly because the Escape key would close the settings here instead of bringing up
    // the question, and the test needs both open at once.
    menu().Backbutton();  // the quit question comes up over the settings
    harness().frames(kPopUpFrames);
    ASSERT_TRUE(shown("Canvas/Settings"));
    ASSERT_TRUE(shown("Canvas/Quit"));
    back();
    EXPECT_FALSE(shown("Canvas/Quit")) << "the pop-up on top closes first";
    EXPECT_TRUE(shown("Canvas/Settings"));
    back();
    EXPECT_FALSE(shown("Canvas/Settings"));

    openBoard();
    ASSERT_TRUE(shown(kBoard));
    back();
    EXPECT_FALSE(shown(kBoard));
    // One press does one thing: the press that closes the board must not also bring up the quit
    // question.
    EXPECT_FALSE(shown("Canvas/Quit"));
    back();
    EXPECT_TRUE(shown("Canvas/Quit"));
    EXPECT_EQ(quit.quits, 0);
}

// The menu and the board each turn their own loading spinner by its step a frame: a spinner two
// loaders shared would turn twice as fast.
TEST_F(MainMenuScreen, EachLoadingSpinnerTurnsFiveDegreesAFrame) {
    claimedBefore();
    openMenu();
    for (const char* spinner : {"Canvas/Loading/Spinner", "Canvas/MissionLoading/Spinner"}) {
        const float before = find(spinner)->localEulerAngles().z;
        harness().frames(3);
        // Angles wrap at 360, so the difference is brought into 0 to 360 first. Three frames of
        // minus 5 degrees give -15, or 345: from 355 to 340 is -15 + 360 = 345, and from 5 to 350
        // is 705, which fmod also makes 345.
        const float turned =
            std::fmod(find(spinner)->localEulerAngles().z - before + 360.0f, 360.0f);
        EXPECT_NEAR(turned, 360.0f - 15.0f, 1e-3f) << spinner;
    }
}

TEST_F(MainMenuScreen, TheArmoryGoesThroughTheLoadingSceneAndTheGunListAtOnce) {
    claimedBefore();
    openMenu();
    tap("Canvas/Main/Screens/Armory");
    EXPECT_EQ(MainMenuFields::leveltoload, 8);
    EXPECT_TRUE(runUntilScene("armory"));
    // The log proves the way taken: the loading scene came between the menu and the armory, and
    // nothing else was loaded.
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"UI_MainMenu", "loading", "armory"}));

    openMenu();
    tap("Canvas/Main/Screens/Shop");
    // A single frame is enough and no held scene read is released, so the gun list cannot have
    // come through the loading scene.
    harness().frames(1);
    EXPECT_EQ(harness().scene().name(), "Gunselection");
}

}  // namespace
}  // namespace longshot::testing

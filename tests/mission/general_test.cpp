// The level controller: which content a mission shows, return fire and death, the end flags it
// keeps from the mission's events, pause adverts, both end flags at once, and what the headshot
// banner says the level pays.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "mission_fixture.h"
#include "platform/audio/audio_engine.h"
#include "platform/render/display_settings.h"
#include "process_fields/main_menu_fields.h"
#include "progress/campaign_rules.h"

namespace longshot::testing {
namespace {

TEST(LevelController, ShowsTheContentOfTheStoredMissionOnly) {
    for (int mission : {1, 3, 20, 21}) {
        MissionWorld world;
        world.play(mission);
        for (int element = 1; element <= 21; ++element)
            EXPECT_EQ(world.shown("Levels/Mission" + std::to_string(element)), element == mission)
                << "mission " << mission << ", element " << element;
    }
    // A number past the last mission shows no content at all, rather than falling back to the
    // first or the last.
    MissionWorld outside;
    outside.play(22);
    for (int element = 1; element <= 21; ++element)
        EXPECT_FALSE(outside.shown("Levels/Mission" + std::to_string(element)));
}

// A part worth nothing is left out together with its gap, so 250 cash and 0 gold give "+250 CASH"
// with no trailing spaces, and a level without a bonus gives an empty text.
TEST(LevelController, TheHeadshotBannerSaysOnlyTheBonusTheLevelPays) {
    struct Case {
        int cash, gold;
        const char* said;
    };
    for (const Case& c : {Case{100, 10, "+100 CASH  +10 GOLD"}, Case{0, 0, ""},
                          Case{250, 0, "+250 CASH"}, Case{0, 5, "+5 GOLD"}}) {
        LevelPay pay;
        pay.cash = 900;  // the level's own pay is not the headshot's
        pay.gold = 9;
        pay.headshotCash = c.cash;
        pay.headshotGold = c.gold;
        EXPECT_EQ(headshotBonusText(pay), c.said);
    }
}

// Fires into the sky and records the health after each hit of return fire, with the game time
// since the scene turned to chaos.
struct Hit {
    double secondsAfterChaos;
    float health;
};
// Health is compared once a frame and an entry is added when it has changed, so two hits within
// one frame would count as one. Recording ends when the failed panel shows, and the frame limit
// stops a mission that never fails from looping for ever.
std::vector<Hit> returnFire(MissionWorld& world, int mission) {
    world.play(mission);
    world.fire();
    for (int frame = 0; frame < 100 && !Player_Controller::chaosNow; ++frame) world.frames(1);
    // Read on the frame that first shows the chaos flag, so the start can be late by part of a
    // frame. The timing check allows 0.05 s for that.
    const double chaos = world.world().clock().gameTime;
    std::vector<Hit> hits;
    float last = world.general().health;
    for (int frame = 0; frame < 4000 && !world.shown("Canvas/FailedPanel"); ++frame) {
        world.frames(1);
        if (world.general().health != last) {
            last = world.general().health;
            hits.push_back({world.world().clock().gameTime - chaos, last});
            EXPECT_TRUE(world.shown("Canvas/Blood"));
        }
    }
    return hits;
}

TEST(LevelController, ReturnFireHitsEveryFourSecondsUntilTheSeventhIsFatal) {
    MissionWorld world;
    const std::vector<Hit> hits = returnFire(world, 7);
    ASSERT_EQ(hits.size(), 7u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The index starts at 0 and the hits at 1: the first lands at 4 s and leaves 85, the sixth
        // at 24 s leaves 10, and the seventh at 28 s leaves -5, the first value that is fatal.
        EXPECT_NEAR(hits[i].secondsAfterChaos, 4.0 * (i + 1), 0.05) << "hit " << i + 1;
        EXPECT_FLOAT_EQ(hits[i].health, 100.0f - 15.0f * (i + 1));
    }
    EXPECT_TRUE(world.shown("Canvas/FailedPanel"));
    EXPECT_EQ(world.world().timeScale(), 0.0);
}

TEST(LevelController, MissionTwentyHitsHardEnoughToKillInTwo) {
    MissionWorld world;
    const std::vector<Hit> hits = returnFire(world, 20);
    ASSERT_EQ(hits.size(), 2u);
    // The two hits take 104 from the full 100. Health is not cut off at zero, so the overshoot
    // stays readable.
    EXPECT_FLOAT_EQ(hits[1].health, -4.0f);
}

TEST(LevelController, ChaosWithoutReturnFireOnlyChangesTheMusic) {
    MissionWorld world;
    world.play(9);
    world.fire();
    // Long enough for two hits at the four-second pace, so untouched health means that no return
    // fire began.
    world.gameSeconds(10.0);
    EXPECT_TRUE(Player_Controller::chaosNow);
    EXPECT_TRUE(world.general().bg);
    EXPECT_FALSE(world.general().damage);
    EXPECT_FLOAT_EQ(world.general().health, 100.0f);
}

TEST(LevelController, HealthAtExactlyZeroIsDeath) {
    MissionWorld world;
    world.play(7);
    // One hit takes 15, which lands on 0 and not below it, so the death rule has to include zero.
    world.general().health = 15.0f;  // one hit from the end
    world.fire();
    // Covers the hit about 4 s into the chaos and the failed panel after it, but stops short of a
    // second hit at 8 s, which would take the health to -15.
    world.gameSeconds(6.5);
    EXPECT_FLOAT_EQ(world.general().health, 0.0f);
    EXPECT_TRUE(world.shown("Canvas/FailedPanel"));
    EXPECT_FALSE(world.shown("Canvas/CompletePanel"));
    EXPECT_EQ(General::failReason, fail_reason::kPlayerShot);
}

TEST(LevelController, TheFirstReasonGivenIsTheOneTheFailedPanelKeeps) {
    MissionWorld world;
    // The reason is static and outlives a mission, so a stale text is planted to show that
    // starting one clears it.
    General::failReason = "left from the mission before";
    world.play(7);
    EXPECT_EQ(General::failReason, "") << "a mission starts without a reason";
    // The first call sets the reason, and the later ones, from another event or from the health
    // rule, must leave it alone.
    General::failWith(fail_reason::kCivilianKilled);
    General::failWith(fail_reason::kTargetEscaped);
    world.general().health = 0.0f;  // the health rule comes later still
    world.gameSeconds(3.5);
    EXPECT_TRUE(world.shown("Canvas/FailedPanel"));
    EXPECT_EQ(General::failReason, fail_reason::kCivilianKilled);
}

TEST(LevelController, KeepsTheEndFlagsFromTheMissionsEvents) {
    struct Case {
        MissionEvent told;
        bool complete, damageOff, fail;
        std::string_view reason;
    };
    // A win also switches return fire off unless the event says otherwise. A failure without a
    // reason still fails and leaves the text empty, and a single target going down decides nothing
    // by itself.
    const Case cases[] = {
        {MissionWon{}, true, true, false, ""},
        {MissionWon{.endsReturnFire = false}, true, false, false, ""},
        {MissionFailed{fail_reason::kBombExploded}, false, false, true, "BOMB EXPLODED"},
        {MissionFailed{}, false, false, true, ""},
        {ProtectedPersonKilled{}, false, false, true, "CIVILIAN KILLED"},
        {TargetDown{}, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // The end flags are static, so starting the mission has to clear them: the second case
        // expects damageOff to be false right after the first has set it.
        MissionWorld world;
        world.play(7);
        // No frame runs between the telling and the checks, so the controller must set its flags
        // within the call itself.
        missionEventsOf(world.scene()).tell(c.told);
        EXPECT_EQ(General::complete, c.complete) << c.told.index();
        EXPECT_EQ(General::damageOff, c.damageOff) << c.told.index();
        EXPECT_EQ(General::fail, c.fail) << c.told.index();
        EXPECT_EQ(General::failReason, c.reason) << c.told.index();
    }
}

TEST(LevelController, PausesShowAdvertsOnTheFirstThirdAndFifth) {
    MissionWorld world;
    world.play(1);
    std::vector<int> interstitials;
    for (int pause = 1; pause <= 5; ++pause) {
        world.tap("Canvas/Controls/Pause");
        EXPECT_TRUE(world.shown("Canvas/PausePanel"));
        EXPECT_EQ(world.world().timeScale(), 0.0);
        EXPECT_TRUE(General::pause);
        // A running total, not a count for each pause: 1, 1, 2, 2, 3 means that the second and
        // fourth pauses added nothing.
        interstitials.push_back(world.adverts().count(LocalAdvertising::Request::Interstitial));
        world.tap("Canvas/PausePanel/Resume");
        EXPECT_FALSE(world.shown("Canvas/PausePanel"));
        EXPECT_EQ(world.world().timeScale(), 1.0);
    }
    EXPECT_EQ(interstitials, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_EQ(world.adverts().count(LocalAdvertising::Request::Banner), 3);
    EXPECT_EQ(world.store().readInt(keys::kPauseAd), 5);
}

TEST(LevelController, TheWindowPausesOnFocusLossAndEscapeWithoutCountingAdverts) {
    MissionWorld world;
    world.play(1);
    world.loseFocus();
    EXPECT_TRUE(world.shown("Canvas/PausePanel"));
    EXPECT_EQ(world.world().timeScale(), 0.0);
    // The pause button moves this counter, which decides when adverts are due. Losing focus must
    // not, or switching windows would use up the player's turns.
    EXPECT_EQ(world.store().readInt(keys::kPauseAd), 0) << "no pause advert counted";
    world.key("Escape");
    EXPECT_FALSE(world.shown("Canvas/PausePanel")) << "Escape closes the top panel";
    EXPECT_EQ(world.world().timeScale(), 1.0);

    world.tap("Canvas/Controls/Settings");
    // One press does one thing: it closes the settings and does not open the pause panel in the
    // same stroke. The pause takes a second press.
    world.key("Escape");
    EXPECT_FALSE(world.shown("Canvas/SettingsPanel"));
    EXPECT_FALSE(world.shown("Canvas/PausePanel"));
    world.key("Escape");
    EXPECT_TRUE(world.shown("Canvas/PausePanel")) << "and pauses when nothing is up";
}

TEST(LevelController, AWindowPauseWaitsOutTheBulletAndIsIgnoredOnTheEndPanels) {
    MissionWorld world;
    world.play(2);  // one target straight ahead: the shot flies as the bullet (into the wall)
    world.frames(2);
    world.fire();
    world.gameSeconds(0.25);
    ASSERT_FALSE(world.shown("Player/View")) << "the bullet's view";
    // A pause asked for during the flight is held back, not dropped, and is taken up once the
    // player's view returns.
    world.loseFocus();
    EXPECT_FALSE(world.shown("Canvas/PausePanel"));
    // Waits in frames, because the flight slows game time so far that a wait in game seconds would
    // take very many of them.
    for (int frame = 0; frame < 2000 && !world.shown("Player/View"); ++frame) world.frames(1);
    world.frames(2);
    EXPECT_TRUE(world.shown("Canvas/PausePanel")) << "once the player's view is back";
    // The pause has to be closed first. With time stopped, the countdown to the completed panel
    // would not move.
    world.key("Escape");

    General::complete = true;
    world.gameSeconds(3.5);
    ASSERT_TRUE(world.shown("Canvas/CompletePanel"));
    world.loseFocus();
    world.key("Escape");
    EXPECT_FALSE(world.shown("Canvas/PausePanel"));
}

TEST(LevelController, NoAdvertsWithoutTheServiceOrAfterTheyWereRemoved) {
    MissionWorld world;
    // The removal is stored before the mission starts. The tap below is a first pause, which would
    // otherwise bring an interstitial.
    world.store().writeInt(keys::kRemoveAds, 1);
    world.play(1);
    world.tap("Canvas/Controls/Pause");
    EXPECT_EQ(world.adverts().count(LocalAdvertising::Request::Interstitial), 0);
    EXPECT_FALSE(world.adverts().bannerShown());
}

TEST(LevelController, BothEndFlagsRunOneCountdownTwiceAsFastAndShowBothPanels) {
    MissionWorld world;
    world.play(7);
    const int cashBefore = world.store().readInt(keys::kCash);
    // Each flag drives the same countdown, so 1.4 s counts as 2.8 and falls short of the 3 needed,
    // while 1.6 s counts as 3.2 and passes it. With one flag, 1.6 s would be too early.
    General::complete = true;
    General::fail = true;
    world.gameSeconds(1.4);
    EXPECT_FALSE(world.shown("Canvas/CompletePanel"));
    world.gameSeconds(0.2);
    EXPECT_TRUE(world.shown("Canvas/CompletePanel"));
    EXPECT_TRUE(world.shown("Canvas/FailedPanel"));
    // The failure does not cancel the reward: the win is still paid, and just once.
    EXPECT_EQ(world.store().readInt(keys::kCash), cashBefore + 250);
}

TEST(LevelController, RestartPlaysTheSameMissionAgainWithoutEnergy) {
    MissionWorld world;
    world.play(3);
    world.tap("Canvas/Controls/Pause");
    world.tap("Canvas/PausePanel/Restart");
    world.frames(1);
    EXPECT_EQ(world.world().timeScale(), 1.0);
    EXPECT_FALSE(world.shown("Canvas/PausePanel"));
    EXPECT_TRUE(world.shown("Levels/Mission3"));
    // Restarting from the pause panel is free, unlike playing again from the completed panel,
    // which spends one energy.
    EXPECT_EQ(world.store().readInt(keys::kEnergy), 5);
}

TEST(LevelController, QualityButtonsEnableOnlyTheirMarker) {
    MissionWorld world;
    world.play(1);
    world.tap("Canvas/Controls/Settings");
    EXPECT_EQ(world.world().timeScale(), 0.0);
    world.tap("Canvas/SettingsPanel/High");
    world.frames(1);
    // The store keeps the button's number, 1 to 3, while the display settings use their own scale:
    // button 3 sets display level 4, and level 1 in the first-run test below sets 0.
    EXPECT_EQ(world.store().readInt(keys::kQuality), 3);
    EXPECT_EQ(displaySettings().qualityLevel(), 4);
    EXPECT_TRUE(world.general().qualityLevel3->enabled());
    EXPECT_FALSE(world.general().qualityLevel1->enabled());
    EXPECT_FALSE(world.general().qualityLevel2->enabled());
    world.tap("Canvas/SettingsPanel/Close");
    EXPECT_EQ(world.world().timeScale(), 1.0);
}

TEST(LevelController, AMissionStartedWithoutStoredSettingsUsesTheFirstRunValues) {
    MissionWorld world;
    world.store().deleteAll();
    world.store().writeInt(keys::kEnergy, 5);
    MainMenuFields::qualityLevel = 0;  // no menu set it in this process
    // Set away from the first-run 0.5, so that finding 0.5 afterwards proves the start of the
    // mission applied it.
    setGlobalVolume(world.world(), 1.0f);
    world.play(1);
    world.frames(1);
    EXPECT_FLOAT_EQ(MainMenuFields::sensitivity, 3.0f);
    // The first-run values are written back to the store as well as used, so later reads find them
    // there.
    EXPECT_FLOAT_EQ(world.store().readFloat(keys::kSensitivity), 3.0f);
    EXPECT_FLOAT_EQ(globalVolume(world.world()), 0.5f);
    EXPECT_FLOAT_EQ(world.store().readFloat(keys::kVolume), 0.5f);
    EXPECT_EQ(MainMenuFields::qualityLevel, 1);
    EXPECT_EQ(displaySettings().qualityLevel(), 0);
}

TEST(LevelController, VolumeStepsMoveTheSliderAndStayWithinZeroAndOne) {
    MissionWorld world;
    world.play(1);
    Slider& volume = *world.general().volumeBar;
    // Placed close to the top so that one step would overshoot: from 0.95 the volume must stop at
    // 1.
    volume.setValue(0.95f);
    world.frames(1);
    world.general().IncreaseVolume();
    world.frames(1);
    EXPECT_FLOAT_EQ(globalVolume(world.world()), 1.0f);
    EXPECT_FLOAT_EQ(world.store().readFloat(keys::kVolume), 1.0f) << "the slider's copy keeps it";
    world.general().IncreaseVolume();
    // Read without running a frame, so the step itself has to keep the limit and cannot leave it
    // to the slider's next update.
    EXPECT_FLOAT_EQ(globalVolume(world.world()), 1.0f);
    volume.setValue(0.05f);
    world.frames(1);
    // One step is at least 0.05, as the climb from 0.95 to 1 showed, so the first press already
    // reaches 0 and the second tries to go below it.
    world.general().DecreaseVolume();
    world.general().DecreaseVolume();
    world.frames(1);
    EXPECT_FLOAT_EQ(world.store().readFloat(keys::kVolume), 0.0f);
}

}  // namespace
}  // namespace longshot::testing

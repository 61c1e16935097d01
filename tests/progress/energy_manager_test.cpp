// The energy display on a screen: first run, the countdown, the Space test key and the
// rewarded-advert energy.
#include <gtest/gtest.h>

#include "platform/harness/harness.h"
#include "platform/ui/ui_classes.h"
#include "progress/energy_manager.h"
#include "progress/keys.h"
#include "progress/progress_classes.h"

namespace longshot {
namespace {

// Runs the energy display on a loaded scene and reads the outcome back from the labels, the bar
// image and the progress store. Each test loads scene 0 and steps one frame before it looks at
// anything. It then acts through key presses, advert calls, clock moves or direct store writes,
// and steps frames so that the screen catches up. Class registration happens once for the suite,
// while gtest builds a new fixture, and with it a new harness, for each test.
struct EnergyScreen : ::testing::Test {
    static void SetUpTestSuite() {
        registerUiClasses(classRegistry());
        registerProgressClasses(classRegistry());
    }
    explicit EnergyScreen(bool developerKeys = true) : harness(options(developerKeys)) {}
    static HarnessOptions options(bool developerKeys) {
        HarnessOptions setup;
        setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
        setup.developerKeys = developerKeys;
        return setup;
    }
    std::string text(const char* path) { return harness.scene().find(path)->get<Label>()->text; }
    float bar() { return harness.scene().find("Canvas/Bar")->get<Image>()->fillAmount(); }
    std::int32_t energy() { return harness.store().readInt(keys::kEnergy); }

    Harness harness;
};

TEST_F(EnergyScreen, FirstRunIsFullAndSpaceSpendsAUnitThatCountsDown) {
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    harness.frames(1);
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(text("Canvas/Title"), "ENERGY FULL");
    EXPECT_EQ(text("Canvas/Timer"), "");
    EXPECT_EQ(text("Canvas/Value"), "10 / 10");
    EXPECT_EQ(text("Canvas/BoardValue"), "10 / 10");
    EXPECT_FLOAT_EQ(bar(), 1.0f);

    ASSERT_EQ(harness.gestures().key("Space"), "");
    EXPECT_EQ(energy(), 9);
    // The store already holds 9, but the labels need another frame, because the frame that takes
    // the key builds its text before the spend.
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Title"), "ENERGY REFILL IN");
    // A unit takes 180 seconds and the timer shows one second less than what is left: 179 is 02 :
    // 59 right after the spend, and 179 seconds later it reads 00 : 00.
    EXPECT_EQ(text("Canvas/Timer"), "02 : 59");
    EXPECT_FLOAT_EQ(bar(), 0.9f);

    harness.clock().advance(std::chrono::seconds(179));
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Timer"), "00 : 00");
    harness.clock().advance(std::chrono::seconds(1));
    // Two frames: the first adds the unit but leaves the timer as it was, the second finds the
    // energy full and changes the title.
    harness.frames(2);
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(text("Canvas/Title"), "ENERGY FULL");
}

// The display is worked out again only when the clock or the store moved: every second of the
// countdown and every change of the store still shows on the frame it happens.
TEST_F(EnergyScreen, TheCountdownFollowsEverySecondAndEveryChangeOfTheStore) {
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    harness.frames(1);
    ASSERT_EQ(harness.gestures().key("Space"), "");
    harness.frames(3);
    EXPECT_EQ(text("Canvas/Timer"), "02 : 59");

    for (const char* expected : {"02 : 58", "02 : 57", "02 : 56"}) {
        harness.clock().advance(std::chrono::seconds(1));
        harness.frames(1);
        EXPECT_EQ(text("Canvas/Timer"), expected);
        // With the clock standing still, further frames must leave the text as it is.
        harness.frames(2);
        EXPECT_EQ(text("Canvas/Timer"), expected);
    }

    // Written past the manager, so the screen has to notice the change in the store by itself.
    harness.store().writeInt(keys::kEnergy, 5);
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Value"), "5 / 10");
    EXPECT_EQ(text("Canvas/BoardValue"), "5 / 10");
    EXPECT_FLOAT_EQ(bar(), 0.5f);

    // A stamp that cannot be read starts the wait again from now, and the timer shows it.
    harness.store().writeText(keys::kEnergyTime, "not a date");
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Timer"), "02 : 59");
    EXPECT_NE(harness.store().readText(keys::kEnergyTime), "not a date");
    // Counted from the restarted stamp: 179 - 2 = 177 seconds, which is 02 : 57.
    harness.clock().advance(std::chrono::seconds(2));
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Timer"), "02 : 57");
}

TEST_F(EnergyScreen, RewardedAdvertGivesAUnitAboveTheMaximumAndLeavesTheBar) {
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    harness.frames(1);
    auto& manager = *harness.scene().find("Energy")->get<EnergyManager>();
    harness.adverts().rewardedReady = false;
    manager.AddRewardEnergy();
    EXPECT_EQ(energy(), 10);
    harness.adverts().rewardedReady = true;
    manager.AddRewardEnergy();
    EXPECT_EQ(energy(), 11);
    // No frame has run since the call, so AddRewardEnergy itself must bring the value text up to
    // date.
    EXPECT_EQ(text("Canvas/Value"), "11 / 10");
    // One request for two calls: the call made while no advert was ready is not counted.
    EXPECT_EQ(harness.adverts().count(LocalAdvertising::Request::Rewarded), 1);
    harness.frames(1);
    EXPECT_EQ(text("Canvas/Title"), "ENERGY FULL");
    EXPECT_FLOAT_EQ(bar(), 1.0f);  // 11 has no fill of its own
}

struct EnergyScreenForPlayers : EnergyScreen {
    EnergyScreenForPlayers() : EnergyScreen(false) {}
};

TEST_F(EnergyScreenForPlayers, SpaceSpendsNothingWithoutDeveloperKeys) {
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    harness.frames(1);
    // The key press itself is still accepted, so the energy of 10 below shows that the press was
    // ignored rather than lost.
    ASSERT_EQ(harness.gestures().key("Space"), "");
    EXPECT_EQ(energy(), 10);
}

}  // namespace
}  // namespace longshot

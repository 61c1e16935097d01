// The advertising stand-in paces its rewarded adverts by the house card and a cooldown of real
// time; the card counts real seconds, offers its close button, and reports when it goes.
#include <gtest/gtest.h>

#include "monetisation/house_advert_card.h"
#include "monetisation_fixture.h"

namespace longshot {
namespace {

// Exercises a rewarded advert from the moment it is shown to the end of its cooldown, inside a
// harness that has the house card installed. The fixture installs the card, loads the first scene
// and runs one frame before each test. Showing an advert puts an object named HouseAdvert into the
// scene. While that object stands, and for 60 seconds after it goes, no further rewarded advert is
// ready.
struct HouseAdvert : ::testing::Test {
    HouseAdvert() : harness(options()) {
        installHouseAdvertCard(harness.world(), adverts(), harness.scenes().templates());
        EXPECT_TRUE(harness.loadScene(SceneId::byIndex(0)));
        harness.frames(1);
    }
    static HarnessOptions options() {
        HarnessOptions setup = monetisationFixture();
        setup.advertCooldownSeconds = 60;
        return setup;
    }
    LocalAdvertising& adverts() { return harness.adverts(); }
    // Looked up afresh on each call, because the card leaves the scene when it is closed; null
    // then means that no card is up.
    Object* card() { return harness.scene().find("HouseAdvert"); }

    Harness harness;
};

TEST_F(HouseAdvert, ARewardedAdvertShowsTheCardWhichClosesAfterItsSecondsEvenWhenFrozen) {
    ASSERT_TRUE(adverts().isRewardedReady());
    adverts().showRewarded();
    ASSERT_NE(card(), nullptr);
    EXPECT_FALSE(adverts().isRewardedReady());
    EXPECT_FALSE(adverts().secondsUntilRewardedReady()) << "no wait to tell while the card shows";
    harness.world().setTimeScale(0.0);
    harness.frames(1);
    EXPECT_EQ(harness.scene().find("HouseAdvert/Countdown")->get<Label>()->text, "REWARD IN 3");
    EXPECT_NE(harness.gestures().tap("HouseAdvert/Close"), "");  // not yet on screen

    harness.frames(3, 1.0);
    EXPECT_TRUE(harness.scene().find("HouseAdvert/Close")->shown());
    EXPECT_FALSE(adverts().isRewardedReady());
    ASSERT_EQ(harness.gestures().tap("HouseAdvert/Close"), "");
    harness.frames(1);
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(adverts().cardShowing());
    EXPECT_FALSE(adverts().isRewardedReady());  // the cooldown has begun
    // The wait is known: 60 s less the frames since the card closed.
    EXPECT_NEAR(adverts().secondsUntilRewardedReady().value_or(0.0), 60.0, 0.1);

    harness.frames(59, 1.0);
    EXPECT_FALSE(adverts().isRewardedReady());
    EXPECT_NEAR(adverts().secondsUntilRewardedReady().value_or(0.0), 1.0, 0.1);
    harness.frames(2, 1.0);
    EXPECT_TRUE(adverts().isRewardedReady());
    EXPECT_FALSE(adverts().secondsUntilRewardedReady());
    EXPECT_EQ(adverts().count(LocalAdvertising::Request::Rewarded), 1);
}

TEST_F(HouseAdvert, ACardSweptAwayWithItsSceneStillEndsTheAdvert) {
    adverts().showRewarded();
    ASSERT_NE(card(), nullptr);
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    EXPECT_FALSE(adverts().cardShowing());
    // The whole 60 is still left, so the cooldown starts when the card goes and not when it was
    // shown.
    EXPECT_DOUBLE_EQ(adverts().cooldownLeft(), 60.0);
}

TEST_F(HouseAdvert, ANetworkWithNoAdvertIsNeverReady) {
    adverts().rewardedReady = false;
    EXPECT_FALSE(adverts().isRewardedReady());
    EXPECT_FALSE(adverts().secondsUntilRewardedReady());
}

}  // namespace
}  // namespace longshot

// The wheel of fortune: the free spin's 11-hour countdown, the paid spin, and where the wheel
// comes to rest deciding the prize. Landings are chosen by setting the wheel's rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/random.h"
#include "progress/keys.h"
#include "rewards/spinning_reward_system.h"
#include "rewards/wheel_of_fortune.h"
#include "rewards_fixture.h"

namespace longshot {
namespace {

// Drives the wheel's screen through a simulated device: a test loads scene 1, turns the wheel to a
// chosen angle, presses a spin and runs fixed steps until the landing is decided. The outcome is
// then read back from the stored values, the two countdown labels and the prize panel. The store
// and the clock outlive a scene load, so a second open() plays the part of coming back later.
// Values a start of the screen should find must be written before open(), and labels need a frame
// or two after the clock moves before they are compared.
struct WheelPanel : ::testing::Test {
    WheelPanel() : harness(rewardsFixture()) {}

    void open() {
        // ASSERT_TRUE returns from the function it stands in, which is why open() is void; a
        // failed load ends open(), not the test that called it.
        ASSERT_TRUE(harness.loadScene(SceneId::byIndex(1)));
        harness.frames(1);
    }
    // Looked up again on each call, so the reference belongs to the scene now loaded; one kept
    // across open() would point into the scene before it.
    Object& wheelObject() { return *harness.scene().find("Canvas/Panel/Wheel"); }
    SpinningRewardSystem& wheel() { return *wheelObject().get<SpinningRewardSystem>(); }
    std::string label(const char* path) { return harness.scene().find(path)->get<Label>()->text; }
    std::string outside() { return label("Canvas/Countdown"); }
    std::string inside() { return label("Canvas/Panel/Countdown"); }
    std::string prizeText() { return label("Canvas/Panel/Prize/Text"); }
    bool prizeShown() { return harness.scene().find("Canvas/Panel/Prize")->shown(); }
    int stored(std::string_view key) { return harness.store().readInt(key); }

    // The wheel at `angle` with no slowing left: the next fixed step decides where it rests.
    void restAt(float angle) {
        wheelObject().setLocalEulerAngles({0.0f, 0.0f, angle});
        wheel().timer = 0.0f;
    }
    // Each frame lasts 0.02 seconds, the length of one fixed step, so a count of frames is also a
    // count of steps.
    void fixedSteps(int count) { harness.frames(count, 0.02); }
    // The press takes effect only while the free spin is offered and the wheel stands still. The
    // single step afterwards is enough because restAt leaves no slowing; on a gap angle the wheel
    // is still turning when this returns.
    void freeSpinTo(float angle) {
        restAt(angle);
        wheel().SpinFunction();
        fixedSteps(1);
    }
    // Needs at least 10 gold in the store, since the price is taken at the press, before the
    // landing is known.
    void paidSpinTo(float angle) {
        restAt(angle);
        wheel().VipSpin();
        fixedSteps(1);
    }

    Harness harness;
};

TEST_F(WheelPanel, FirstRunOffersTheFreeSpinAndAWinStartsTheElevenHourCountdown) {
    open();
    EXPECT_TRUE(WheelOfFortune::LetsSpin);
    EXPECT_EQ(outside(), "SPIN NOW !!!");
    EXPECT_EQ(inside(), "SPIN NOW !!!");

    // Moves the clock off its starting time of 10:00:00, so the stamp 10:00:05 checked below must
    // come from the win and not from opening the screen.
    harness.clock().advance(std::chrono::seconds(5));
    freeSpinTo(40.0f);
    EXPECT_EQ(stored(keys::kFirst), 1);
    EXPECT_FALSE(wheel().spin);
    EXPECT_FALSE(WheelOfFortune::LetsSpin);
    EXPECT_EQ(stored(keys::kCash), 500);
    EXPECT_TRUE(prizeShown());
    EXPECT_EQ(prizeText(), "500 CASH");
    EXPECT_EQ(harness.store().readText(keys::kTimeHr), "12/23/2026 10:00:05 AM");
    EXPECT_FLOAT_EQ(harness.store().readFloat(keys::kSpinTimer), 250.0f);

    harness.frames(2);
    // No time has passed since the win, so the parts are 11 - 0, 59 - 0 and 60 - 0. Seconds run
    // from 60 down to 1, never showing 0.
    EXPECT_EQ(outside(), "11 : 59 : 60");
    EXPECT_EQ(inside(), "11 : 59 : 60");
    harness.clock().advance(std::chrono::seconds(1));
    harness.frames(2);
    EXPECT_EQ(outside(), "11 : 59 : 59");
    // Together with the second already passed this makes 10:59:59 since the win: 11 - 10, 59 - 59
    // and 60 - 59 give "1 : 0 : 1". One more second completes the eleven hours and unlocks the
    // spin.
    harness.clock().advance(hours(10) + std::chrono::seconds(59 * 60 + 58));
    harness.frames(2);
    EXPECT_EQ(outside(), "1 : 0 : 1");
    EXPECT_EQ(inside(), "1 : 0 : 1");
    EXPECT_FALSE(WheelOfFortune::LetsSpin);
    harness.clock().advance(std::chrono::seconds(1));
    harness.frames(2);
    EXPECT_TRUE(WheelOfFortune::LetsSpin);
    EXPECT_EQ(outside(), "SPIN NOW !!!");
}

TEST_F(WheelPanel, ComingBackThirtyHoursAfterAWinOffersTheFreeSpin) {
    open();
    freeSpinTo(40.0f);
    // Thirty hours is one day and six hours, so a check that looked at the hours part alone would
    // see 6 and keep the wheel locked.
    harness.clock().advance(hours(30));
    open();
    harness.frames(1);  // the labels follow the check one frame later
    EXPECT_TRUE(WheelOfFortune::LetsSpin);
    EXPECT_EQ(outside(), "SPIN NOW !!!");
    wheel().SpinFunction();
    EXPECT_TRUE(wheel().spin);
}

// At 69 degrees no sector is hit. The timer was 0 before the step, so a value from 4 to 11 shows
// that a new one was set.
TEST_F(WheelPanel, AGapDecidesNothingAndTheWheelTurnsOnWithANewTimer) {
    open();
    freeSpinTo(69.0f);
    EXPECT_TRUE(wheel().spin);
    EXPECT_GE(wheel().timer, 4.0f);
    EXPECT_LE(wheel().timer, 11.0f);
    EXPECT_FALSE(prizeShown());
    EXPECT_EQ(stored(keys::kCash), 0);
}

TEST_F(WheelPanel, ANothingSectorStopsTheWheelAndKeepsTheFreeSpin) {
    for (float angle : {90.0f, 270.0f}) {
        // The second angle must begin as a first run too, without anything stored by the first.
        harness.store().deleteAll();
        open();
        freeSpinTo(angle);
        EXPECT_FALSE(wheel().spin) << angle;
        EXPECT_TRUE(WheelOfFortune::LetsSpin) << angle;
        EXPECT_FALSE(prizeShown()) << angle;
        harness.frames(1);
        EXPECT_EQ(outside(), "SPIN NOW !!!") << angle;
        wheel().SpinFunction();
        EXPECT_TRUE(wheel().spin) << angle;
    }
}

// Each case is a first free spin on an emptied store. Energy stops at 10: from 9, a prize of 2
// gives 10 and not 11, and from 10 it stays at 10, while the prize text still names the full
// reward.
TEST_F(WheelPanel, EachPrizeSectorPaysItsPrize) {
    struct Case {
        float angle;
        int energyBefore;
        int cash, gold, energy;  // after the spin
        const char* text;
    };
    for (const Case& c : {
             Case{25.0f, 5, 500, 0, 5, "500 CASH"},
             Case{136.0f, 7, 0, 0, 9, "2 ENERGY REWARD"},
             Case{136.0f, 9, 0, 0, 10, "2 ENERGY REWARD"},
             Case{136.0f, 10, 0, 0, 10, "2 ENERGY REWARD"},
             Case{180.0f, 5, 0, 15, 5, "15 GOLD"},
             Case{245.0f, 5, 1500, 0, 5, "1500 CASH"},
             Case{300.0f, 5, 0, 45, 5, "45 GOLD"},
             Case{359.0f, 9, 0, 0, 10, "1 ENERGY REWARD"},
             Case{339.0f, 10, 0, 0, 10, "1 ENERGY REWARD"},
         }) {
        harness.store().deleteAll();
        // Must follow deleteAll, which would wipe it, and come before open(), so that the screen
        // starts with this energy.
        harness.store().writeInt(keys::kEnergy, c.energyBefore);
        open();
        freeSpinTo(c.angle);
        EXPECT_EQ(stored(keys::kCash), c.cash) << c.angle;
        EXPECT_EQ(stored(keys::kGold), c.gold) << c.angle;
        EXPECT_EQ(stored(keys::kEnergy), c.energy) << c.angle << " at " << c.energyBefore;
        EXPECT_EQ(prizeText(), c.text) << c.angle;
    }
}

TEST_F(WheelPanel, APaidSpinAfterAFreeWinCostsTenGoldAndPaysItsOwnPrize) {
    harness.store().writeInt(keys::kGold, 25);
    open();
    freeSpinTo(40.0f);
    paidSpinTo(180.0f);
    // The free win pays cash and leaves the 25 gold alone; the paid spin takes 10 and its sector
    // pays 15, which leaves 30.
    EXPECT_EQ(stored(keys::kGold), 25 - 10 + 15);
    EXPECT_EQ(stored(keys::kCash), 500);
    EXPECT_EQ(prizeText(), "15 GOLD");

    // One short of the price: the press is refused whole, with no gold taken and no spin begun.
    harness.store().writeInt(keys::kGold, 9);
    wheel().VipSpin();
    EXPECT_FALSE(wheel().spin);
    EXPECT_EQ(stored(keys::kGold), 9);
}

TEST_F(WheelPanel, PressesWhileTheWheelTurnsChangeNothing) {
    // Enough for three paid spins, so the second press below is refused because the wheel turns
    // and not for lack of gold.
    harness.store().writeInt(keys::kGold, 30);
    open();
    wheel().VipSpin();
    ASSERT_TRUE(wheel().spin);
    EXPECT_EQ(stored(keys::kGold), 20);
    fixedSteps(3);
    // No step runs between this reading and the last check, so the timer can be compared exactly:
    // only the two presses could have changed it.
    const float timer = wheel().timer;
    wheel().VipSpin();
    wheel().SpinFunction();
    EXPECT_EQ(stored(keys::kGold), 20);
    EXPECT_EQ(stored(keys::kFirst), 0);
    EXPECT_EQ(wheel().timer, timer);
}

TEST_F(WheelPanel, TheFreeSpinButtonDoesNothingWhileLocked) {
    open();
    freeSpinTo(40.0f);
    wheel().SpinFunction();
    EXPECT_FALSE(wheel().spin);
}

TEST_F(WheelPanel, TheWheelSlowsDownAndRestsOnTheAngleItsTimerCarriesItTo) {
    // Seeded before open(), because the first timer is already set when the screen has started. It
    // is a whole number from 4 to 11.
    setRandomSeed(7);
    open();
    EXPECT_EQ(wheel().timer, std::floor(wheel().timer));
    EXPECT_GE(wheel().timer, 4.0f);
    EXPECT_LE(wheel().timer, 11.0f);
    // With one second of slowing the wheel turns 1.5 * (0.98 + 0.96 + ... + 0) = 36.75 degrees.
    wheelObject().setLocalEulerAngles({0.0f, 0.0f, 180.0f - 36.75f});
    wheel().timer = 1.0f;
    // The press spins with the timer it finds, so the angle and the timer have to be set before
    // it.
    wheel().SpinFunction();
    // After 49 steps of 0.02 about 0.02 seconds of slowing remain and the wheel still turns. Two
    // more steps use that up and let the landing be decided; the tolerance of 0.05 degrees takes
    // in the rounding of the summed floats.
    fixedSteps(49);
    EXPECT_TRUE(wheel().spin);
    fixedSteps(2);
    EXPECT_FALSE(wheel().spin);
    EXPECT_NEAR(wheelObject().localEulerAngles().z, 180.0f, 0.05f);
    EXPECT_EQ(stored(keys::kGold), 15);
}

TEST_F(WheelPanel, ATimerStampOfAnotherCultureStillCountsDown) {
    // Marks the first free spin as used; without it, starting the screen would stamp the wait at
    // now and replace the text under test.
    harness.store().writeInt(keys::kFirst, 1);
    harness.store().writeText(keys::kTimeHr, "23.12.2026 09:00:00");  // de-DE, an hour ago
    open();
    harness.frames(1);
    // One hour since the stamp: 11 - 1, 59 - 0 and 60 - 0.
    EXPECT_EQ(outside(), "10 : 59 : 60");
}

TEST_F(WheelPanel, AnUnreadableTimerStampStartsTheWaitAgain) {
    harness.store().writeInt(keys::kFirst, 1);
    harness.store().writeText(keys::kTimeHr, "not a date");
    open();
    // The stamp is replaced by the present time as the screen starts, so the full wait lies ahead.
    EXPECT_EQ(harness.store().readText(keys::kTimeHr), "12/23/2026 10:00:00 AM");
    harness.frames(1);
    EXPECT_EQ(outside(), "11 : 59 : 60");
}

// Compares every second of the eleven hours with the plain subtraction, then checks stamps that
// lie ahead. There the parts of the span are negative and the subtraction would leave the range of
// a clock, so minutes must stay within 0 to 59 and seconds within 1 to 60. For -1 the time left is
// 11:00:01 and the text reads "12 : 0 : 1", an hour above it, just as 11:00:00 reads "11 : 59 :
// 60".
TEST(WheelCountdown, ReadsAsTheElevenHourRuleFromAWinOnAndProperlyBeforeIt) {
    for (std::int64_t since = 0; since < 11 * 3600; ++since) {
        const TimeSpan span{std::chrono::seconds(since)};
        const std::string byTheRule = std::to_string(11 - span.wholeHours()) + " : " +
                                      std::to_string(59 - span.minutesPart()) + " : " +
                                      std::to_string(60 - span.secondsPart());
        ASSERT_EQ(wheelCountdownText(span), byTheRule) << since << " s after the win";
    }
    const std::pair<std::int64_t, const char*> before[] = {
        {-1, "12 : 0 : 1"},
        {-3600, "12 : 59 : 60"},
        {-(3600 + 29 * 60 + 59), "13 : 29 : 59"},  // read "12 : 88 : 119" by the rule
        {-11 * 3600, "22 : 59 : 60"},
    };
    for (const auto& [since, text] : before)
        EXPECT_EQ(wheelCountdownText(TimeSpan{std::chrono::seconds(since)}), text) << since;
}

TEST_F(WheelPanel, AWinStampedAheadByLessThanTheWaitCountsDownUntilElevenHoursAfterIt) {
    harness.store().writeInt(keys::kFirst, 1);
    const std::string stamp = harness.clock().formatDateTimeText(
        harness.clock().now() + hours(1) + std::chrono::minutes(29) + std::chrono::seconds(59));
    harness.store().writeText(keys::kTimeHr, stamp);
    open();
    harness.frames(1);
    EXPECT_EQ(outside(), "13 : 29 : 59");
    EXPECT_EQ(harness.store().readText(keys::kTimeHr), stamp);
    // The stamp lies 1:29:59 ahead, so 12:29:58 from now is 10:59:59 after it, one second before
    // the spin unlocks.
    harness.clock().advance(hours(12) + std::chrono::minutes(29) + std::chrono::seconds(58));
    harness.frames(2);
    EXPECT_EQ(outside(), "1 : 0 : 1");
    EXPECT_FALSE(WheelOfFortune::LetsSpin);
    harness.clock().advance(std::chrono::seconds(1));
    harness.frames(2);
    EXPECT_TRUE(WheelOfFortune::LetsSpin);
}

// Eleven hours is the limit for a stamp ahead, and the first case passes it by one second. Such a
// stamp is overwritten with the present time, so the wait is never longer than the normal one.
TEST_F(WheelPanel, AWinStampedMoreThanTheWaitAheadStartsTheWaitAgainNow) {
    const LocalTime now = harness.clock().now();
    const std::string cases[] = {
        harness.clock().formatDateTimeText(now + hours(11) + std::chrono::seconds(1)),
        harness.clock().formatDateTimeText(now + hours(24 * 3653)),  // "87636 : 88 : 119" before
        "12/31/9999 11:59:59 PM",
    };
    for (const std::string& stamp : cases) {
        SCOPED_TRACE(stamp);
        // Each pass moves the clock on by eleven hours, while the stamps were made from the
        // original time; without the reset the first stamp would be only a second ahead in the
        // second pass's time.
        harness.clock().set(now);
        harness.store().writeInt(keys::kFirst, 1);
        harness.store().writeText(keys::kTimeHr, stamp);
        open();
        harness.frames(1);
        EXPECT_EQ(outside(), "11 : 59 : 60");
        EXPECT_EQ(harness.store().readText(keys::kTimeHr), harness.clock().nowText());
        harness.clock().advance(hours(11));
        harness.frames(2);
        EXPECT_TRUE(WheelOfFortune::LetsSpin) << "eleven hours from the present, not years";
        EXPECT_EQ(outside(), "SPIN NOW !!!");
    }
}

TEST_F(WheelPanel, TheDayCheckRestampsThePlayDateAfterAWholeDayOrMore) {
    open();
    auto& timer = *harness.scene().find("Timer")->get<WheelOfFortune>();
    struct Case {
        int hoursAgo;
        bool dayPast;
        bool restamped;
    };
    // Under a day nothing changes; exactly one day sets dayPast and keeps the count; three days
    // reset the count to 0 and leave dayPast false. All cases use the same object, so the last
    // also shows that dayCheck clears the flag set by the one before.
    for (const Case& c : {Case{23, false, false}, Case{24, true, true}, Case{72, false, true}}) {
        harness.store().writeInt(keys::kD, 4);
        harness.store().writeText(keys::kPlayDate, harness.clock().formatDateTimeText(
                                                       harness.clock().now() - hours(c.hoursAgo)));
        timer.dayCheck();
        EXPECT_EQ(timer.dayPast, c.dayPast) << c.hoursAgo;
        EXPECT_EQ(harness.store().readText(keys::kPlayDate) == harness.clock().nowText(),
                  c.restamped)
            << c.hoursAgo;
        EXPECT_EQ(stored(keys::kD), c.hoursAgo >= 48 ? 0 : 4) << c.hoursAgo;
    }
}

}  // namespace
}  // namespace longshot

// Energy over the store and a set device clock: first run, catch-up, refill, countdown, spending,
// the advert unit, a clock set back and an unreadable stamp.
#include "progress/energy.h"

#include <gtest/gtest.h>

#include "progress/keys.h"

namespace longshot {
namespace {

using namespace std::chrono_literals;

// Checks the energy rules on a bare ProgressStore and a hand-set DeviceClock, with no scene
// involved. havePlayed() writes a returning player's state, startEnergy() does the catch-up for
// the time away, and frame() runs one step of updateEnergyDisplay(), which may add or spend a unit
// and returns what the screen should show. What carries over between calls is the stored amount,
// the stored stamp and the clock, so tests move the clock either way and then look at the stored
// values.
class Energy : public ::testing::Test {
protected:
    Energy() { clock.set(LocalTime(date::local_days(date::year(2026) / 12 / 23)) + 10h); }

    // A player who has had the starting energy, with `energy` units stamped `ago` before now.
    void havePlayed(std::int32_t energy, std::chrono::seconds ago) {
        // Marks the starting energy as already given, so that startEnergy() works from the amount
        // written below instead of filling it to 10.
        store.writeInt(keys::kFirstEnergy, 1);
        store.writeInt(keys::kEnergy, energy);
        store.writeText(keys::kEnergyTime, clock.formatDateTimeText(clock.now() - ago));
    }
    std::int32_t energy() const { return store.readInt(keys::kEnergy); }
    std::string stamp() const { return store.readText(keys::kEnergyTime); }
    EnergyDisplay frame(bool spaceWentDown = false) {
        return updateEnergyDisplay(store, clock, spaceWentDown);
    }

    ProgressStore store;
    DeviceClock clock{Culture::EnUs};
};

TEST_F(Energy, FirstRunGivesFullEnergy) {
    startEnergy(store, clock);
    EXPECT_EQ(energy(), 10);
    EXPECT_EQ(store.readInt(keys::kFirstEnergy), 1);
    EXPECT_EQ(stamp(), "12/23/2026 10:00:00 AM");
    const EnergyDisplay display = frame();
    EXPECT_EQ(display.title, "ENERGY FULL");
    EXPECT_EQ(display.timer, "");
    EXPECT_EQ(display.barFill, 1.0f);
    EXPECT_EQ(display.valueText, "10 / 10");
}

TEST_F(Energy, CatchUpAtStartThenTheFirstRefillStep) {
    struct Case {
        std::int32_t energy;
        std::chrono::minutes absent;
        std::int32_t afterCatchUp;
        std::int32_t afterFirstFrame;
    };
    // Traced for {2, 10min}: the catch-up adds 3 and gives 5, but does not bring the stamp up to
    // now, so the first frame still sees at least one refill due and adds another, giving 6. At 10
    // or more nothing is added, which is why {9, 3min} stays at 10.
    const Case cases[] = {
        {9, 3min, 10, 10},    // spent by a mission start without moving the stamp
        {2, 10min, 5, 6},     // floor(10 / 3) units, then one more that restarts the stamp
        {0, 120min, 10, 10},  // capped at the maximum
        {9, 2min, 9, 9},      {-3, 0min, 0, 0},  // a negative energy is repaired at start
        {11, 600min, 11, 11},                    // above the maximum is left alone
    };
    for (const Case& c : cases) {
        // Rewrites the flag, the amount and the stamp, so no case inherits what the one before it
        // stored.
        havePlayed(c.energy, c.absent);
        startEnergy(store, clock);
        EXPECT_EQ(energy(), c.afterCatchUp) << c.energy << " after " << c.absent.count() << " min";
        frame();
        EXPECT_EQ(energy(), c.afterFirstFrame)
            << c.energy << " after " << c.absent.count() << " min";
    }
    havePlayed(2, 10min);
    startEnergy(store, clock);
    const std::string before = stamp();
    frame();
    EXPECT_NE(stamp(), before);
    EXPECT_EQ(stamp(), clock.nowText()) << "the refill step restarts the stamp at now";
}

TEST_F(Energy, CountdownRunsToTheNextUnit) {
    havePlayed(10, 0s);
    EXPECT_TRUE(spendEnergyPoint(store, clock));
    // Times since the spend with the text expected then. After 61 seconds 179 - 61 = 118 are left
    // to show, which is 01 : 58.
    const std::pair<std::chrono::seconds, const char*> countdown[] = {
        {0s, "02 : 59"}, {1s, "02 : 58"}, {61s, "01 : 58"}, {179s, "00 : 00"}};
    const LocalTime spentAt = clock.now();
    for (const auto& [since, text] : countdown) {
        // Set from the time of the spend rather than advanced, so the entries do not add up.
        clock.set(spentAt + since);
        const EnergyDisplay display = frame();
        EXPECT_EQ(display.title, "ENERGY REFILL IN");
        EXPECT_EQ(display.timer, text);
        EXPECT_EQ(display.energy, 9);
        EXPECT_FLOAT_EQ(*display.barFill, 0.9f);
    }
    clock.set(spentAt + 180s);
    // The refill is due at exactly 180 seconds, not after it. An unset timer means the screen
    // keeps its text, while the empty text of the full display below clears it.
    EXPECT_EQ(frame().timer, std::nullopt) << "the frame that adds the unit leaves the timer";
    EXPECT_EQ(energy(), 10);
    const EnergyDisplay full = frame();
    EXPECT_EQ(full.title, "ENERGY FULL");
    EXPECT_EQ(full.timer, "");
}

TEST_F(Energy, SpaceSpendsAUnitAndRestartsTheStamp) {
    havePlayed(10, 60min);
    // The spend has to move the stamp to now: with a stamp still an hour old, the next frame would
    // find a refill due and give the unit straight back.
    const EnergyDisplay display = frame(true);
    EXPECT_EQ(display.valueText, "10 / 10") << "the text is taken before the spend";
    EXPECT_EQ(display.energy, 9);
    EXPECT_EQ(stamp(), clock.nowText());

    havePlayed(0, 1min);
    const std::string stampBefore = stamp();
    // A refused spend must leave the stamp too, or the minute already waited for the next unit
    // would be lost.
    EXPECT_FALSE(spendEnergyPoint(store, clock));
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(stamp(), stampBefore);
}

TEST_F(Energy, RewardedAdvertGoesAboveTheMaximum) {
    havePlayed(10, 0s);
    EXPECT_EQ(addRewardEnergy(store), 11);
    const EnergyDisplay display = frame();
    EXPECT_EQ(display.valueText, "11 / 10");
    EXPECT_EQ(display.title, "ENERGY FULL");
    EXPECT_EQ(display.barFill, std::nullopt) << "the bar keeps its previous fill";

    // The advert unit is added only to a sound amount: -1 stays -1, and the largest 32-bit value
    // stays as it is because one more would overflow.
    store.writeInt(keys::kEnergy, -1);
    EXPECT_EQ(addRewardEnergy(store), -1);
    store.writeInt(keys::kEnergy, 2'147'483'647);
    EXPECT_EQ(addRewardEnergy(store), 2'147'483'647);
}

TEST_F(Energy, ClockSetBackLessThanARefillBeforeTheStampWaitsForTheStamp) {
    havePlayed(5, 0s);
    const LocalTime stampTime = clock.now();
    const std::string stamped = stamp();
    // Three minutes is the furthest the stamp may lie ahead and still be kept; the next test goes
    // one second further and gets a restart.
    clock.set(stampTime - 3min);
    startEnergy(store, clock);
    EXPECT_EQ(energy(), 5) << "a negative elapsed time must not lower energy";
    // While the clock is behind the stamp, the timer stands at its highest value instead of
    // showing a longer wait.
    EXPECT_EQ(frame().timer, "02 : 59");
    clock.set(stampTime - 1s);
    EXPECT_EQ(frame().timer, "02 : 59");
    // 150 seconds past the stamp, so 180 - 150 - 1 = 29 are shown.
    clock.set(stampTime + 2min + 30s);
    EXPECT_EQ(frame().timer, "00 : 29");
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(stamp(), stamped) << "the stamp stays where it was";
    clock.set(stampTime + 3min);
    frame();
    EXPECT_EQ(energy(), 6);
}

TEST_F(Energy, AStampMoreThanARefillAheadOfTheClockStartsAgainNowAndPaysNothingForTheJump) {
    const LocalTime now = clock.now();
    struct Case {
        const char* what;
        std::string stamp;
    };
    const Case cases[] = {
        {"three minutes and a second ahead", clock.formatDateTimeText(now + 3min + 1s)},
        {"the clock ran ten years ahead and came back",
         clock.formatDateTimeText(now + std::chrono::hours(24 * 3653))},
        {"the last day the date text holds", "12/31/9999 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves the clock a month later, so it goes back to the common start.
        clock.set(now);
        store.writeInt(keys::kFirstEnergy, 1);
        store.writeInt(keys::kEnergy, 7);
        store.writeText(keys::kEnergyTime, c.stamp);
        startEnergy(store, clock);
        EXPECT_EQ(energy(), 7) << "nothing for the jump";
        EXPECT_EQ(stamp(), "12/23/2026 10:00:00 AM");
        // The wait runs from the restarted stamp, so the timer is at its highest value again.
        EXPECT_EQ(frame().timer, "02 : 59");
        clock.set(now + 3min);
        frame();
        EXPECT_EQ(energy(), 8) << "the refill goes on from the present";
        // A month later the catch-up fills up, as after any absence.
        clock.set(now + std::chrono::hours(24 * 30));
        // The refill frame above moved the stamp to three minutes past the start. Almost thirty
        // days have passed since then, and the catch-up stops at the maximum of 10.
        startEnergy(store, clock);
        EXPECT_EQ(energy(), 10);
    }
}

TEST_F(Energy, StampOfAnotherCultureStillRefills) {
    // Written before the device's culture changed from de-DE to en-US, or the other way.
    for (const Culture device : {Culture::EnUs, Culture::DeDe}) {
        const LocalTime now = clock.now();
        // The stamp is always written in the culture the device does not have, so reading it needs
        // more than the device's own date format.
        const Culture writer = device == Culture::EnUs ? Culture::DeDe : Culture::EnUs;
        store.writeInt(keys::kFirstEnergy, 1);
        store.writeInt(keys::kEnergy, 0);
        // Seven minutes are two whole refills of three, so 0 becomes 2. The clock's day is the
        // 23rd, which cannot be a month, so the date has only one reading whichever order is
        // tried.
        store.writeText(keys::kEnergyTime, DeviceClock{writer}.formatDateTimeText(now - 7min));
        DeviceClock deviceClock{device};
        deviceClock.set(now);
        startEnergy(store, deviceClock);
        EXPECT_EQ(energy(), 2) << cultureName(device);
    }
}

TEST_F(Energy, UnreadableStampRestartsAtNowAndRefillsGoOn) {
    // The last text has the form of a date but names a day February never has, so it must count as
    // unreadable rather than roll over into March.
    for (const char* unreadable : {"", "yesterday", "31.02.2017 14:23:00"}) {
        store.writeInt(keys::kFirstEnergy, 1);
        store.writeInt(keys::kEnergy, 0);
        store.writeText(keys::kEnergyTime, unreadable);
        startEnergy(store, clock);
        EXPECT_EQ(energy(), 0) << unreadable;
        EXPECT_EQ(stamp(), clock.nowText()) << unreadable;
        const EnergyDisplay display = frame();
        EXPECT_EQ(display.title, "ENERGY REFILL IN");
        EXPECT_EQ(display.timer, "02 : 59");
        const LocalTime restarted = clock.now();
        // The restarted stamp behaves like any other: three minutes after it the first unit
        // arrives.
        clock.set(restarted + 3min);
        frame();
        EXPECT_EQ(energy(), 1) << unreadable;
        // Puts the clock back so that each text is tried at the same moment.
        clock.set(restarted);
    }
}

}  // namespace
}  // namespace longshot

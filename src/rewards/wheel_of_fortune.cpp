#include "rewards/wheel_of_fortune.h"

#include <string>

#include "platform/runtime/runtime.h"
#include "progress/keys.h"
#include "progress/wait_stamp.h"
#include "rewards/wheel_spin.h"

namespace longshot {

std::string wheelCountdownText(TimeSpan sinceWin) {
    const std::int64_t left = WheelOfFortune::kWaitHours * 3600 - sinceWin.wholeSeconds();
    return std::to_string((left + 3599) / 3600) + " : " + std::to_string((left - 1) / 60 % 60) +
           " : " + std::to_string((left - 1) % 60 + 1);
}

void WheelOfFortune::describe(ClassTable<WheelOfFortune>& t) {
    t.field("hrstime", &WheelOfFortune::hrstime);
    t.field("mins", &WheelOfFortune::mins);
    t.field("secs", &WheelOfFortune::secs);
    t.field("hrs", &WheelOfFortune::hrs);
    t.field("minsHrs", &WheelOfFortune::minsHrs);
    t.field("dayPast", &WheelOfFortune::dayPast);
    t.field("halfHourPassed", &WheelOfFortune::halfHourPassed);
    t.field("halfdaypassed", &WheelOfFortune::halfdaypassed);
    t.field("inPanelTime", &WheelOfFortune::inPanelTime);
    // Registered as a static field because the flag belongs to the process and not to one
    // instance.
    t.staticField("LetsSpin", &WheelOfFortune::LetsSpin);
    t.operation("timeCheck", &WheelOfFortune::timeCheck);
    t.operation("On12HourCheck", &WheelOfFortune::On12HourCheck);
    t.operation("dayCheck", &WheelOfFortune::dayCheck);
    t.operation("Day", &WheelOfFortune::Day);
}

bool WheelOfFortune::services(ProgressStore*& store, DeviceClock*& clock) const {
    store = progressStoreOf(world());
    clock = deviceClockOf(world());
    return store && clock;
}

void WheelOfFortune::onSceneStart() {
    hrs = kWaitHours;
    minsHrs = 59;
    mins = 59;
    secs = 60;
    dayPast = false;
    halfHourPassed = false;
    halfdaypassed = false;
    LetsSpin = false;
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // A spin the last run did not live to finish pays now what it would have paid then.
    finishRecordedSpin(*store, clock);
    if (store->readInt(keys::kFirst) == 1) return;
    const std::string now = clock->nowText();
    store->writeText(keys::kPlayDate, now);
    store->writeText(keys::kTime, now);
    store->writeText(keys::kTimeHr, now);
    store->writeInt(keys::kD, 0);
    LetsSpin = true;
}

void WheelOfFortune::onFrame() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    const bool firstRun = store->readInt(keys::kFirst) != 1;
    if (firstRun || LetsSpin) {
        setText(hrstime, kSpinNowText);
        setText(inPanelTime, kSpinNowText);
    } else if (inPanelTime && hrstime) {
        inPanelTime->text = hrstime->text;
    }
    if (!firstRun) {
        timeCheck();
        On12HourCheck();
    }
}

void WheelOfFortune::timeCheck() {
    // The stamp in "time" is read and decides nothing.
}

void WheelOfFortune::On12HourCheck() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // A win stamped more than the wait ahead of the clock counts from now.
    const std::optional<LocalTime> lastWin =
        readWaitStamp(*store, *clock, keys::kTimeHr, std::chrono::hours(kWaitHours));
    if (!lastWin) {
        // A stamp no culture reads would freeze the timer for good: the wait starts again now.
        store->writeText(keys::kTimeHr, clock->nowText());
        return;
    }
    const TimeSpan elapsed = TimeSpan::between(*lastWin, clock->now());
    if (elapsed.wholeHours() >= kWaitHours) {
        LetsSpin = true;
        return;
    }
    // While a free spin is allowed (the first one, or one that stopped on "nothing") the label
    // keeps saying so instead of counting down a wait that is not on.
    if (hrstime && !LetsSpin) hrstime->text = wheelCountdownText(elapsed);
}

void WheelOfFortune::dayCheck() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    const std::optional<LocalTime> played =
        clock->readStoredDateText(store->readText(keys::kPlayDate));
    // An unreadable stamp is left in place here, unlike in On12HourCheck.
    if (!played) return;
    const std::int64_t days = TimeSpan::between(*played, clock->now()).wholeDays();
    // Exactly one whole day counts: 30 hours since the stamp set dayPast and renew it. At 50 hours
    // dayPast is false, the stamp is renewed and kD returns to 0. Under a day the store is left
    // alone.
    dayPast = days == 1;
    if (dayPast) {
        logInfo("New Reward!");
        store->writeText(keys::kPlayDate, clock->nowText());
    }
    if (days >= 2) {
        store->writeText(keys::kPlayDate, clock->nowText());
        store->writeInt(keys::kD, 0);
    }
}

void WheelOfFortune::Day(int) {
    // A placeholder the wheel's buttons may bind; it gives nothing.
}

}  // namespace longshot

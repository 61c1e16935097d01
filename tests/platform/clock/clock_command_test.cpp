// The `clock` scenario command: setting and moving the device clock, and refusing bad arguments.
#include "platform/clock/clock_command.h"

#include <gtest/gtest.h>

#include "platform/clock/date_text.h"

namespace longshot {
namespace {

using namespace std::chrono_literals;

// 23 December 2026 at 10:00 local time, the base from which the expected times below are counted.
const LocalTime kChristmasEve(date::local_days(date::year(2026) / 12 / 23) + 10h);

// One clock runs through the whole table, so each move starts from the time the row before it left
// and the rows can't be reordered. After "+3m", "+59s" and "+2h" the clock is 2h 3min 59s past the
// base; "+1d" makes that 26h 3min 59s and "-10m" brings it back to 25h 53min 59s.
TEST(ClockCommand, SetsAndMovesTheClock) {
    DeviceClock clock(Culture::EnUs);
    EXPECT_FALSE(clock.isSet());
    const std::pair<const char*, LocalTime> steps[] = {
        {"2026-12-23 10:00:00", kChristmasEve},
        {"+3m", kChristmasEve + 3min},
        {" +59s ", kChristmasEve + 3min + 59s},
        {"+2h", kChristmasEve + 2h + 3min + 59s},
        {"+1d", kChristmasEve + 26h + 3min + 59s},
        {"-10m", kChristmasEve + 25h + 53min + 59s},
        {"2017-08-16 14:23:00",
         LocalTime(date::local_days(date::year(2017) / 8 / 16) + 14h + 23min)},
        // The last second the calendar holds, and a five-digit year short of it.
        {"32767-12-31 23:59:59", kLatestTime},
        {"10000-01-01 00:00:00", LocalTime(date::local_days(date::year(10000) / 1 / 1))},
        {"2017-08-16 14:23:00",
         LocalTime(date::local_days(date::year(2017) / 8 / 16) + 14h + 23min)},
    };
    for (const auto& [arguments, expected] : steps) {
        const std::optional<ClockCommand> command = parseClockCommand(arguments);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(command.has_value()) << arguments;
        applyClockCommand(clock, *command);
        EXPECT_EQ(clock.now(), expected) << arguments;
    }
    EXPECT_EQ(clock.nowText(), "8/16/2017 2:23:00 PM");
    EXPECT_EQ(formatClockTime(kChristmasEve), "2026-12-23 10:00:00");
}

TEST(ClockCommand, AdvancingTheSystemClockFreezesItAtTheMovedTime) {
    DeviceClock clock;
    const LocalTime before = clock.now();
    clock.advance(3min);
    EXPECT_TRUE(clock.isSet());
    // The system clock runs on between the reading of `before` and the move, so the result is held
    // to a range of five seconds, not to one exact time.
    EXPECT_GE(clock.now(), before + 3min);
    EXPECT_LE(clock.now(), before + 3min + 5s);
}

// These arguments are well formed and parse; it is applying them that fails, returning false with
// the old time still in place.
TEST(ClockCommand, MovesThatWouldLeaveTheCalendarAreRefusedAndLeaveTheClock) {
    DeviceClock clock(Culture::EnUs);
    clock.set(kChristmasEve);
    for (const char* arguments : {"+999999999d", "-999999999d", "0000-01-01 00:00:00"}) {
        const std::optional<ClockCommand> command = parseClockCommand(arguments);
        ASSERT_TRUE(command.has_value()) << arguments;
        EXPECT_FALSE(applyClockCommand(clock, *command)) << arguments;
        EXPECT_EQ(clock.now(), kChristmasEve) << arguments;
    }
    EXPECT_TRUE(applyClockCommand(clock, *parseClockCommand("+2900000d")));  // past 9999
    EXPECT_EQ(parseDateTime(clock.nowText(), clock.culture()), clock.now()) << clock.nowText();
}

TEST(ClockCommand, RefusesMalformedArguments) {
    // The control character and the "0" after it are separate literals because a hex escape takes
    // in every hex digit that follows. Most rows break one rule each: "+3" has no unit, "3m" no
    // sign, "2026-02-30" is no real day, and 32768 is one year past the last the calendar holds.
    for (const char* arguments : {"",
                                  "tomorrow",
                                  "2026-12-23",
                                  "2026-02-30 10:00:00",
                                  "2026-12-23 25:00:00",
                                  "2026-12-23 10:00:00 extra",
                                  "+3",
                                  "+m",
                                  "3m",
                                  "+3w",
                                  "+-3m",
                                  "+3.5m",
                                  "+99999999999d",
                                  "2026-12-23 10:00:\x1d"
                                  "0",
                                  "2026-12-23 10:00:nan",
                                  "2026-1-23 10:00:00",
                                  "32768-01-01 00:00:00",
                                  "99999-01-01 00:00:00",
                                  "202612-23 10:00:00",
                                  "020261-12-23 10:00:00"}) {
        EXPECT_EQ(parseClockCommand(arguments), std::nullopt) << arguments;
    }
}

}  // namespace
}  // namespace longshot

// The scenario command `clock`: "clock 2026-12-23 10:00:00" sets the device clock,
// "clock +3m" moves it (s, m, h or d; a minus sign moves it back).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/clock/device_clock.h"

namespace longshot {

struct ClockSet {
    LocalTime time;
};
struct ClockAdvance {
    std::chrono::seconds amount;
};
using ClockCommand = std::variant<ClockSet, ClockAdvance>;

// Reads the command's arguments (the text after "clock"); nothing when they are neither a
// "YYYY-MM-DD HH:MM:SS" date-time (five digits for a year from 10000 to kLatestYear) nor a signed
// amount such as "+3m".
std::optional<ClockCommand> parseClockCommand(std::string_view arguments);

// Sets or moves the clock; false, with the clock as it was, when the time would leave the years
// kEarliestYear to kLatestYear.
bool applyClockCommand(DeviceClock& clock, const ClockCommand& command);

// "2026-12-23 10:00:00": how scenario output shows a clock time.
std::string formatClockTime(LocalTime time);

}  // namespace longshot

// The clock of scenarios and tests: it stands at a known time until a script moves it, so
// what they print does not depend on the day they run.
#pragma once

#include <chrono>
#include <string>

#include "platform/clock/device_clock.h"
#include "platform/clock/local_time.h"

namespace longshot {

// 2026-12-23 10:00:00.
inline constexpr LocalTime kStandingClockStart{
    date::local_days(date::year(2026) / date::December / 23) + std::chrono::hours(10)};

// A clock standing at kStandingClockStart in the culture of `locale` (empty: the environment's).
DeviceClock standingClock(const std::string& locale);

}  // namespace longshot

// The clock of scenarios and tests: it stands at a known time until a script moves it, so
// what they print does not depend on the day they run.
#pragma once

#include <string>

#include "platform/clock/device_clock.h"

namespace longshot {

inline constexpr const char* kStandingClockStart = "2026-12-23 10:00:00";

// A clock standing at kStandingClockStart in the culture of `locale` (empty: the environment's).
DeviceClock standingClock(const std::string& locale);

}  // namespace longshot

/*
 * Builds a DeviceClock already set to kStandingClockStart, handing an empty locale on as nullopt
 * rather than as an empty name.
 */
#include "platform/scripted/standing_clock.h"

#include <optional>
#include <string_view>

namespace longshot {

DeviceClock standingClock(const std::string& locale) {
    DeviceClock clock(
        chooseCulture(locale.empty() ? std::nullopt : std::optional<std::string_view>(locale)));
    clock.set(kStandingClockStart);
    return clock;
}

}  // namespace longshot

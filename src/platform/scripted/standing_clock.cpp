#include "platform/scripted/standing_clock.h"

#include <optional>
#include <string_view>

#include "platform/clock/clock_command.h"

namespace longshot {

DeviceClock standingClock(const std::string& locale) {
    DeviceClock clock(
        chooseCulture(locale.empty() ? std::nullopt : std::optional<std::string_view>(locale)));
    applyClockCommand(clock, *parseClockCommand(kStandingClockStart));
    return clock;
}

}  // namespace longshot

// The stamps timed waits run from: energy's refill ("energyTime"), the daily bonus
// ("DailyBonus") and the wheel's free spin ("timeHr"). A device clock that once ran far ahead
// (set wrong, then put right) leaves a stamp in the future, and a wait measured from it would
// not end for years; such a stamp is taken back to the present instead.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/runtime/store.h"

namespace longshot {

// The stamp under `key`, read in any culture the game writes. A stamp more than `wait` ahead of
// now is rewritten as now and read as now: the wait starts again from the present, and nothing
// is paid for the jump. A stamp ahead by `wait` or less, and any stamp in the past, reads as it
// is. Nothing when no culture reads the stamp (each wait has its own answer to that).
std::optional<LocalTime> readWaitStamp(ProgressStore& store, const DeviceClock& clock,
                                       std::string_view key, std::chrono::seconds wait);

}  // namespace longshot

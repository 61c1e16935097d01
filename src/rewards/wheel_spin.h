// A spin of the wheel of fortune as numbers: how each fixed step turns and slows it, what a
// prize sector pays, and the spin's record in the store. The record is written in the frame
// that takes the paid spin's gold (or the free spin), kept up to date each time the wheel turns
// on from a gap, and cleared in the frame that pays the prize; a spin the process did not live
// to finish (a quit, a crash, a kill, a scene left while it turned) is finished from the record
// at the next start of the wheel's screen, as it would have run, so the prize is never lost.
#pragma once

#include <optional>

#include "platform/runtime/store.h"
#include "rewards/wheel_sectors.h"

namespace longshot {

// The wheel's angle about its axis, 0 <= angle < 360, and the seconds of slowing left.
struct WheelTurn {
    float angle = 0.0f;
    float timer = 0.0f;
};

// A whole number of seconds from 4 to 11: the slowing of a spin, and again after each rest.
float drawSpinTimer();

// What one fixed step came to.
struct WheelStep {
    bool rested = false;                // the timer ran out; a new one is drawn for the next turn
    std::optional<WheelSector> sector;  // where it rested: a prize, "nothing" (index 0), or a gap
};

// One fixed step of a turning wheel: the timer runs down by the step and the wheel turns by the
// time left × 1.5 degrees; once the timer is out the resting angle decides, and a new timer is
// drawn (in a gap the wheel turns on with it).
WheelStep stepWheel(WheelTurn& turn, float stepSeconds);

// Pays a prize sector's cash, gold or energy (energy only up to the maximum).
void payWheelPrize(ProgressStore& store, const WheelSector& prize);
// What a win writes besides its prize: "spintimer" 250, and with a clock "timeHr", the start of
// the free spin's wait, at `stoppedAt` (by default now).
void stampWin(ProgressStore& store, const DeviceClock* clock,
              std::optional<LocalTime> stoppedAt = std::nullopt);

// The record of a spin under way: written with its charge, and again when the wheel turns on
// from a gap with a new timer; `clock` stamps when this turn began.
void recordSpin(ProgressStore& store, const DeviceClock* clock, const WheelTurn& turn);
// The spin has stopped; written in the frame that pays its prize.
void clearSpinRecord(ProgressStore& store);

// Finishes the spin the record holds, if any: turns the wheel on step by step from where it was
// recorded until it rests on a sector, pays a prize sector as a stop would (its prize, "timeHr"
// stamped when the wheel would have stopped, "spintimer" 250) and clears the record. Gives the
// sector it rested on, or nothing when no spin was recorded.
std::optional<WheelSector> finishRecordedSpin(ProgressStore& store, const DeviceClock* clock);

}  // namespace longshot

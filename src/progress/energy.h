// Energy: what starting a mission costs, refilled by one unit every 3 minutes of device-clock
// time from the stamp in "energyTime", also while the game is closed. These are the steps of the
// energy display; other screens only change the stored integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/store.h"

namespace longshot {

inline constexpr std::int32_t kMaxEnergy = 10;
inline constexpr std::int32_t kStartingEnergy = 10;
inline constexpr std::int64_t kEnergyRefillMinutes = 3;
inline constexpr std::string_view kEnergyFullTitle = "ENERGY FULL";
inline constexpr std::string_view kEnergyRefillTitle = "ENERGY REFILL IN";

// When the energy screen starts: the starting energy on the first run, then catchUpEnergy.
void startEnergy(ProgressStore& store, const DeviceClock& clock);

// CheckForenergy: while energy is 9 or less, adds a unit per 3 whole minutes since the stamp, up
// to the maximum, and lifts a negative energy to 0. The stamp does not move. A clock set back
// before the stamp adds nothing and takes nothing; set back by more than 3 minutes, the stamp
// is rewritten as now (readWaitStamp), so that refills go on 3 minutes from the present. The
// stamp is read in the device culture, then in each other one; a stamp none of them reads is
// rewritten as now, and refills go on from it.
void catchUpEnergy(ProgressStore& store, const DeviceClock& clock);

// StartReenergying, one frame of the refill: at 3 whole minutes past the stamp, adds one unit and
// restarts the stamp at now. Otherwise gives the countdown to the next unit, "02 : 59" down to
// "00 : 00" ("02 : 59" while the clock stands before the stamp). Gives nothing when it added a
// unit: the timer label then stays as it was.
std::optional<std::string> refillEnergyStep(ProgressStore& store, const DeviceClock& clock);

// Reduceenergy: takes one unit and restarts the stamp at now, if there is a unit to take.
bool spendEnergyPoint(ProgressStore& store, const DeviceClock& clock);

// AddRewardEnergy's effect once its rewarded advert is on its way: one more unit unless energy is
// negative, above the maximum too (10 becomes 11). Gives the new energy.
std::int32_t addRewardEnergy(ProgressStore& store);

// "7 / 10".
std::string energyValueText(std::int32_t energy);

// What the energy display shows after one frame.
struct EnergyDisplay {
    std::string valueText;  // currentEnergyTextBox and regionEnergy
    std::int32_t energy;    // the screen's copy of "energy"
    std::string_view title;
    std::optional<std::string> timer;  // nothing: the timer label stays as it was
    std::optional<float> barFill;      // energy / 10 for 0..10; nothing (left as it was) otherwise
};

// One frame of the energy display: the value text, the spend of the Space test key, then the
// title and either an empty timer (full) or a refill step with its countdown, then the bar.
EnergyDisplay updateEnergyDisplay(ProgressStore& store, const DeviceClock& clock,
                                  bool spendKeyWentDown);

}  // namespace longshot

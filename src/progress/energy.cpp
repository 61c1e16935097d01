// The energy steps over the store and the device clock.
#include "progress/energy.h"

#include <algorithm>
#include <string>

#include "progress/keys.h"
#include "progress/player_state.h"
#include "progress/wait_stamp.h"

namespace longshot {

namespace {

// The time since the stamp, read in any culture the game writes; a stamp more than one refill
// ahead of the clock starts again at now (readWaitStamp). A stamp that still cannot be read
// (edited, or from a culture the game no longer knows) restarts at now too, so that refills go
// on from here instead of stopping for good.
TimeSpan timeSinceStamp(ProgressStore& store, const DeviceClock& clock) {
    const LocalTime now = clock.now();
    const std::optional<LocalTime> stamp =
        readWaitStamp(store, clock, keys::kEnergyTime, std::chrono::minutes(kEnergyRefillMinutes));
    if (!stamp) {
        store.writeText(keys::kEnergyTime, clock.formatDateTimeText(now));
        return TimeSpan::between(now, now);
    }
    return TimeSpan::between(*stamp, now);
}

// The number as "%02d" writes it, without a formatter's cost on every frame of the menus.
void appendTwoDigits(std::string& text, int value) {
    if (value < 0 || value > 99) {
        text += std::to_string(value);
        return;
    }
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

// Minutes left as two digits, " : ", seconds left as two digits.
std::string countdownText(TimeSpan sinceStamp) {
    // Before the stamp the countdown holds at its start instead of running past 03 : 00.
    const int minutes = sinceStamp.isNegative() ? 0 : sinceStamp.minutesPart();
    const int seconds = sinceStamp.isNegative() ? 0 : sinceStamp.secondsPart();
    std::string text;
    appendTwoDigits(text, 2 - minutes);
    text += " : ";
    appendTwoDigits(text, 59 - seconds);
    return text;
}

}  // namespace

void startEnergy(ProgressStore& store, const DeviceClock& clock) {
    if (store.readInt(keys::kFirstEnergy) != 1) {
        store.writeText(keys::kEnergyTime, clock.nowText());
        store.writeInt(keys::kEnergy, kStartingEnergy);
        store.writeInt(keys::kFirstEnergy, 1);
    }
    catchUpEnergy(store, clock);
}

void catchUpEnergy(ProgressStore& store, const DeviceClock& clock) {
    const TimeSpan elapsed = timeSinceStamp(store, clock);
    std::int32_t energy = store.readInt(keys::kEnergy);
    if (energy <= kMaxEnergy - 1) {
        // A clock set back before the stamp gives a negative count; it must not take energy.
        const std::int64_t units =
            std::max<std::int64_t>(0, elapsed.wholeMinutes() / kEnergyRefillMinutes);
        energy = static_cast<std::int32_t>(std::min<std::int64_t>(energy + units, kMaxEnergy));
    }
    store.writeInt(keys::kEnergy, std::max(energy, 0));
}

std::optional<std::string> refillEnergyStep(ProgressStore& store, const DeviceClock& clock) {
    const TimeSpan elapsed = timeSinceStamp(store, clock);
    if (elapsed.wholeMinutes() >= kEnergyRefillMinutes) {
        addEnergy(store, 1);
        // The rest of a long interval is dropped; the catch-up at screen start covers absences.
        store.writeText(keys::kEnergyTime, clock.nowText());
        return std::nullopt;
    }
    return countdownText(elapsed);
}

bool spendEnergyPoint(ProgressStore& store, const DeviceClock& clock) {
    if (!spendEnergy(store, 1)) return false;
    store.writeText(keys::kEnergyTime, clock.nowText());
    return true;
}

std::int32_t addRewardEnergy(ProgressStore& store) {
    const std::int32_t energy = energyOf(store);
    return energy < 0 ? energy : addEnergy(store, 1);
}

std::string energyValueText(std::int32_t energy) {
    return std::to_string(energy) + " / 10";
}

EnergyDisplay updateEnergyDisplay(ProgressStore& store, const DeviceClock& clock,
                                  bool spendKeyWentDown) {
    EnergyDisplay display;
    display.valueText = energyValueText(store.readInt(keys::kEnergy));
    if (spendKeyWentDown) spendEnergyPoint(store, clock);
    display.energy = store.readInt(keys::kEnergy);
    if (display.energy > kMaxEnergy - 1) {
        display.title = kEnergyFullTitle;
        display.timer = std::string();
    } else {
        display.title = kEnergyRefillTitle;
        display.timer = refillEnergyStep(store, clock);
    }
    if (display.energy >= 0 && display.energy <= kMaxEnergy) {
        display.barFill = static_cast<float>(display.energy) / static_cast<float>(kMaxEnergy);
    }
    return display;
}

}  // namespace longshot

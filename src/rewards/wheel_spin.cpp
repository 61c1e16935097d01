// The wheel's turn, its prizes and its record of a spin under way.
#include "rewards/wheel_spin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/runtime.h"
#include "progress/energy.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

constexpr float kTurnPerTimerSecond = 1.5f;  // degrees per second of slowing left
constexpr float kSpinTimerAfterWin = 250.0f;
constexpr float kLongestTimer = 11.0f;

float wrapped(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// What an energy prize adds without passing the maximum: nothing once energy is full.
int energyPaid(int prize, int energy) {
    if (energy >= kMaxEnergy) return 0;
    return energy + prize > kMaxEnergy ? kMaxEnergy - energy : prize;
}

// The recorded turn, made a turn the wheel can make: a record edited outside the game still
// finishes, on a timer the wheel draws.
WheelTurn recordedTurn(const ProgressStore& store) {
    WheelTurn turn{store.readFloat(keys::kWheelSpinAngle), store.readFloat(keys::kWheelSpinTimer)};
    turn.angle = std::isfinite(turn.angle) ? wrapped(turn.angle) : 0.0f;
    if (!(turn.timer >= 0.0f && turn.timer <= kLongestTimer)) turn.timer = drawSpinTimer();
    return turn;
}

}  // namespace

float drawSpinTimer() {
    return static_cast<float>(randomRange(4, 12));
}

WheelStep stepWheel(WheelTurn& turn, float stepSeconds) {
    if (turn.timer > 0.0f) {
        turn.timer -= stepSeconds;
        turn.angle = wrapped(turn.angle + turn.timer * kTurnPerTimerSecond);
    }
    if (turn.timer > 0.0f) return {};
    WheelStep step{true, sectorAt(turn.angle)};
    turn.timer = drawSpinTimer();
    return step;
}

void payWheelPrize(ProgressStore& store, const WheelSector& prize) {
    switch (prize.kind) {
        case WheelPrizeKind::Cash:
            earn(store, Currency::kCash, prize.amount);
            break;
        case WheelPrizeKind::Gold:
            earn(store, Currency::kGold, prize.amount);
            break;
        case WheelPrizeKind::Energy:
            addEnergy(store, energyPaid(prize.amount, energyOf(store)));
            break;
    }
}

void stampWin(ProgressStore& store, const DeviceClock* clock, std::optional<LocalTime> stoppedAt) {
    store.writeFloat(keys::kSpinTimer, kSpinTimerAfterWin);
    if (clock)
        store.writeText(keys::kTimeHr, clock->formatDateTimeText(stoppedAt.value_or(clock->now())));
}

void recordSpin(ProgressStore& store, const DeviceClock* clock, const WheelTurn& turn) {
    store.writeInt(keys::kWheelSpinUnderWay, 1);
    store.writeFloat(keys::kWheelSpinAngle, turn.angle);
    store.writeFloat(keys::kWheelSpinTimer, turn.timer);
    if (clock) store.writeText(keys::kWheelSpinStarted, clock->nowText());
}

void clearSpinRecord(ProgressStore& store) {
    store.writeInt(keys::kWheelSpinUnderWay, 0);
}

std::optional<WheelSector> finishRecordedSpin(ProgressStore& store, const DeviceClock* clock) {
    if (store.readInt(keys::kWheelSpinUnderWay) != 1) return std::nullopt;
    WheelTurn turn = recordedTurn(store);
    const auto step = static_cast<float>(World::kFixedStep);
    long long steps = 0;
    WheelStep rest;
    // Every rest in a gap turns the wheel on by hundreds of degrees: it comes to a sector.
    do {
        rest = stepWheel(turn, step);
        ++steps;
    } while (!(rest.rested && rest.sector));
    clearSpinRecord(store);
    const WheelSector& sector = *rest.sector;
    if (sector.index == 0) {
        logInfo("wheel: the spin the last run did not finish stopped on nothing");
        return sector;
    }
    payWheelPrize(store, sector);
    // The free spin's wait runs from when the wheel would have stopped, never from later than now.
    std::optional<LocalTime> stopped;
    if (clock) {
        if (const std::optional<LocalTime> began =
                clock->readStoredDateText(store.readText(keys::kWheelSpinStarted)))
            stopped =
                std::min(*began + std::chrono::seconds(std::llround(steps * World::kFixedStep)),
                         clock->now());
    }
    stampWin(store, clock, stopped);
    logInfo("wheel: the spin the last run did not finish stopped on " + std::string(sector.title) +
            " and paid " + std::string(sector.prizeText));
    return sector;
}

}  // namespace longshot

/*
 * Turns a shot fired or a character hit into one vibration of fixed length, provided the world has
 * both a progress store and a vibration service.
 */
#include "mission/shot_pulses.h"

#include "platform/runtime/services.h"
#include "platform/runtime/store.h"
#include "progress/comfort_settings.h"

namespace longshot {

void pulseFor(const World& world, const MissionEvent& event) {
    const int milliseconds = std::holds_alternative<ShotFired>(event)      ? kShotPulseMilliseconds
                             : std::holds_alternative<CharacterHit>(event) ? kHitPulseMilliseconds
                                                                           : 0;
    // Zero stands for a fact without a pulse; leaving here spares it the lookups below.
    if (milliseconds == 0) return;
    const ProgressStore* store = progressStoreOf(world);
    Vibration* vibration = vibrationOf(world);
    if (store && vibration && vibrationOn(*store)) vibration->pulse(milliseconds);
}

}  // namespace longshot

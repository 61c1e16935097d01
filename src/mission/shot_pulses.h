// What the player feels of a shot: a short pulse in the hands as it leaves the rifle, a firmer
// one when it strikes a character (as the bullet lands, or at once while two or more targets
// live), where the device vibrates and the player has not turned vibration off.
#pragma once

#include "mission_events/mission_events.h"
#include "platform/runtime/behaviour.h"

namespace longshot {

inline constexpr int kShotPulseMilliseconds = 40;
inline constexpr int kHitPulseMilliseconds = 90;

// The pulse a fact of the mission asks for; none for the other facts.
void pulseFor(const World& world, const MissionEvent& event);

}  // namespace longshot

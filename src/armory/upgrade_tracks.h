// The four upgrade tracks of rifle 1 with their step keys and the names of the objects whose
// touch picks them.
#pragma once

#include <string_view>

#include "progress/keys.h"

namespace longshot::armory {

struct UpgradeTrack {
    int number;                    // 1 damage, 2 range, 3 stability, 4 zoom
    std::string_view stepKey;      // steps taken, 0..4
    std::string_view triggerName;  // the object whose touch picks the track
};

inline constexpr UpgradeTrack kUpgradeTracks[] = {
    {1, keys::kGun1Damage, "DamageUpgradeUnselected"},
    {2, keys::kGun1Range, "rangeUpgradeUnselected"},
    {3, keys::kGun1Stability, "StabilityUpgradeUnselected"},
    {4, keys::kGun1Zoom, "ZoomUpgradeUnselected"},
};

}  // namespace longshot::armory

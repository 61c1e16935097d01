/*
 * Carries one rifle number through the store across a stay in a region.
 */
#include "campaign/region_rifle.h"

#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

void keepRifleForRegion(ProgressStore& store) {
    store.writeInt(keys::kRifleBeforeRegion, equippedRifle(store));
}

void restoreRifleAfterRegion(ProgressStore& store) {
    // Rifles are numbered from 1; 0 is nothing kept.
    const std::int32_t kept = store.readInt(keys::kRifleBeforeRegion);
    if (kept < 1) return;
    equipRifle(store, kept);
    // Cleared once used, so that a later call does not equip the old rifle over a newer choice.
    store.writeInt(keys::kRifleBeforeRegion, 0);
}

}  // namespace longshot

// The rifle the player had equipped before a region: the region board equips the rifle of the
// selected level's tier on every frame, and chapter one's missions should not be left with it.
// The rifle is kept when the player picks a region and put back when the main menu comes again,
// by whichever way the player left the region (its back button, a mission's menu button, or a
// new start of the game).
#pragma once

#include "platform/runtime/store.h"

namespace longshot {

// Keeps the equipped rifle ("ingamesniper") while the player is away in a region.
void keepRifleForRegion(ProgressStore& store);

// Equips the kept rifle again, if one was kept, and forgets it.
void restoreRifleAfterRegion(ProgressStore& store);

}  // namespace longshot

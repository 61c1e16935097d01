// The player's strip that the main menu and the top bar carry: the level text, the experience
// bar, the cash and the gold, with the level-up that a frame of either screen gives first.
#pragma once

#include <cstdint>

#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"

namespace longshot {

// One frame of the strip: levels the player up when the experience allows (raising
// `maxXpPoints`), then shows the level and fills the bar, keeping the fill in `barFill`, and
// shows the balances. A level reached from level 1 on is said on `notice`.
void showPlayerStrip(ProgressStore& store, std::int32_t& maxXpPoints, float& barFill,
                     const Ref<Label>& levelText, const Ref<Image>& xpBar, const Ref<Label>& gold,
                     const Ref<Label>& cash, const Ref<Notice>& notice);

}  // namespace longshot

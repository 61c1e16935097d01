// The player's strip that the main menu and the top bar carry: the level text, the experience
// bar, the cash and the gold, with the level-up that a frame of either screen gives first.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"

namespace longshot {

// What a screen's strip was last shown from: nothing it shows can change while the store and
// the level's points stay as they were.
struct PlayerStripShown {
    std::optional<std::uint64_t> storeChanges;
    std::int32_t maxXpPoints = 0;
};

// One frame of the strip: levels the player up when the experience allows (raising
// `maxXpPoints`), then shows the level and fills the bar, keeping the fill in `barFill`, and
// shows the balances. A level reached from level 1 on is said on `notice`. Nothing is done
// while the store has not changed since `shown`.
void showPlayerStrip(ProgressStore& store, std::int32_t& maxXpPoints, float& barFill,
                     const Ref<Label>& levelText, const Ref<Image>& xpBar, const Ref<Label>& gold,
                     const Ref<Label>& cash, const Ref<Notice>& notice, PlayerStripShown& shown);

}  // namespace longshot

/*
 * Runs one frame of the strip as a guard, a level-up and a redraw, with `shown` carrying the state
 * from which the next call decides whether there is work.
 */
#include "frontend/player_strip.h"

#include <string>

#include "progress/keys.h"
#include "progress/player_level.h"

namespace longshot {

void showPlayerStrip(ProgressStore& store, std::int32_t& maxXpPoints, float& barFill,
                     const Ref<Label>& levelText, const Ref<Image>& xpBar, const Ref<Label>& gold,
                     const Ref<Label>& cash, const Ref<Notice>& notice, PlayerStripShown& shown) {
    // An empty `storeChanges` equals no count, so the first call with a fresh `shown` goes
    // through.
    if (shown.storeChanges == store.changeCount() && shown.maxXpPoints == maxXpPoints) return;
    const std::int32_t levelBefore = store.readInt(keys::kXpLevel);
    levelUpStep(store, maxXpPoints);
    // The first level of a new player comes at once, with no points: nothing to celebrate.
    if (const std::int32_t level = store.readInt(keys::kXpLevel);
        levelBefore >= 1 && level > levelBefore)
        say(notice, "LEVEL " + std::to_string(level) + " REACHED!");
    const ExperienceDisplay experience = experienceDisplay(store, maxXpPoints);
    setText(levelText, experience.levelText);
    barFill = experience.barFill;
    if (xpBar) xpBar->setFillAmount(barFill);
    setText(gold, std::to_string(store.readInt(keys::kGold)));
    setText(cash, std::to_string(store.readInt(keys::kCash)));
    // Counted after the level-up's own writes, so they do not cause a second redraw.
    shown = {store.changeCount(), maxXpPoints};
}

}  // namespace longshot

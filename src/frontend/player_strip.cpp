#include "frontend/player_strip.h"

#include <string>

#include "progress/keys.h"
#include "progress/player_level.h"

namespace longshot {

void showPlayerStrip(ProgressStore& store, std::int32_t& maxXpPoints, float& barFill,
                     const Ref<Label>& levelText, const Ref<Image>& xpBar, const Ref<Label>& gold,
                     const Ref<Label>& cash) {
    levelUpStep(store, maxXpPoints);
    const ExperienceDisplay experience = experienceDisplay(store, maxXpPoints);
    setText(levelText, experience.levelText);
    barFill = experience.barFill;
    if (xpBar) xpBar->setFillAmount(barFill);
    setText(gold, std::to_string(store.readInt(keys::kGold)));
    setText(cash, std::to_string(store.readInt(keys::kCash)));
}

}  // namespace longshot

// The threshold table, the level-up step and the experience display.
#include "progress/player_level.h"

#include "progress/balance.h"
#include "progress/keys.h"

namespace longshot {

std::optional<std::int32_t> levelThreshold(std::int32_t level) {
    if (level <= 0) return std::nullopt;
    if (level <= 19) return 20 * level;
    // From level 20 every threshold is 20 above the pattern of the first nineteen levels.
    if (level <= 28) return 20 * level + 20;
    if (level == 29) return 600;
    return 1000;
}

void levelUpStep(ProgressStore& store, std::int32_t& maxXpPoints) {
    const std::int32_t level = store.readInt(keys::kXpLevel);
    if (const std::optional<std::int32_t> threshold = levelThreshold(level))
        maxXpPoints = *threshold;
    const std::int32_t xp = store.readInt(keys::kXp);
    if (xp >= maxXpPoints) {
        store.writeInt(keys::kXp, saturatingAdd(xp, -static_cast<std::int64_t>(maxXpPoints)));
        store.writeInt(keys::kXpLevel, saturatingAdd(level, 1));
    }
}

ExperienceDisplay experienceDisplay(const ProgressStore& store, std::int32_t maxXpPoints) {
    const std::int32_t xp = store.readInt(keys::kXp);
    // A screen whose threshold was never set up, at level 0, would otherwise divide by zero.
    const float fill =
        maxXpPoints > 0 ? static_cast<float>(xp) / static_cast<float>(maxXpPoints) : 0.0f;
    return ExperienceDisplay{"Level " + std::to_string(store.readInt(keys::kXpLevel)), fill};
}

}  // namespace longshot

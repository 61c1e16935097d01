// The player level: the level-up step and the experience display, shared by every screen that
// shows the level (the main menu and the top bar each run both on every frame).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/store.h"

namespace longshot {

// Points needed at `level` for the next one: 20 × level up to 19, 20 × level + 20 from 20 to 28,
// 600 at 29 and 1000 from 30 on. Nothing at level 0 or below, where a screen keeps its threshold.
std::optional<std::int32_t> levelThreshold(std::int32_t level);

// A screen's MaxXpHandler: sets the screen's `maxXpPoints` to the level's threshold, then raises
// the level by one if "xp" reaches it, taking the threshold off "xp". At most one level per call,
// so a large gain turns into levels over successive frames.
void levelUpStep(ProgressStore& store, std::int32_t& maxXpPoints);

struct ExperienceDisplay {
    std::string levelText;  // "Level " and the level
    float barFill;          // "xp" / maxXpPoints; 0 while the threshold is 0 or less
};

// What the level label and the experience bar show, right after the step.
ExperienceDisplay experienceDisplay(const ProgressStore& store, std::int32_t maxXpPoints);

}  // namespace longshot

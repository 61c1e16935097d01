// What the main menu does to the store: the first-run initialisation, the mission it carries into
// the next mission scene, and the wipe of all progress (key H).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/store.h"
#include "progress/settings.h"

namespace longshot {

// "nextmission" below this is carried into "currentmission"; from it on, it starts over at 1.
inline constexpr std::int32_t kNextMissionLimit = 16;

// The settings the main menu applies to itself after the first-run values were written.
struct FirstRunSettings {
    std::int32_t qualityLevel;  // MainMenu.qualityLevel
    float sensitivity;          // MainMenu.sensitivity and the sensitivity slider
    float volume;               // the global volume and the volume slider
};

// Runs on every start of the main menu. Once the welcome gift was claimed ("init" is 1) it does
// nothing and gives nothing: the welcome panel stays hidden. Until then it writes the first-run
// values, and the main menu shows the welcome panel and applies the settings given. The steps run
// at every start until the gift is claimed, so a key that already holds a value keeps it: a
// player who played or changed the settings before claiming keeps the mission reached, the rifle
// and the settings. On a real first run every key is missing and takes its first-run value.
std::optional<FirstRunSettings> runFirstRunInitialisation(ProgressStore& store);

// Right after the first-run step, on every start of the main menu: a "nextmission" below 16
// becomes "currentmission"; a higher one starts over at 1 and "currentmission" stays.
void carryNextMission(ProgressStore& store);

// Key H on the main menu: every key goes. The next start of the main menu runs the first run again.
void wipeProgress(ProgressStore& store);

}  // namespace longshot

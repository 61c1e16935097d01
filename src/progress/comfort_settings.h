// The game's own settings beside graphics quality, aim sensitivity and volume: whether a shot
// and a hit are felt as a short pulse in the hands, the interface's text size, whether the
// mission's controls are laid out for the left hand, and whether each target wears a mark that
// does not rely on colour. Each is a
// small whole number under a key of its own; a missing key, or a value outside the setting's
// choices (an edit, a newer build's choice), reads the setting's default. One table holds them:
// a setting added there is one more row, which a settings panel shows with a ComfortChoice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/runtime/store.h"

namespace longshot {

enum class ComfortSetting { Vibration, TextSize, LeftHanded, TargetMarks };
// Their names in scene files: "vibration", "textSize", "leftHanded", "targetMarks".
std::span<const std::pair<std::string_view, ComfortSetting>> namesOf(ComfortSetting);

inline constexpr std::int32_t kVibrationOff = 0;
inline constexpr std::int32_t kVibrationOn = 1;
inline constexpr std::int32_t kNormalText = 0;
inline constexpr std::int32_t kLargeText = 1;
// Large text is this many times the normal size, where it fits (platform/ui/text_scale.h).
inline constexpr float kLargeTextScale = 1.25f;
inline constexpr std::int32_t kRightHandedControls = 0;
inline constexpr std::int32_t kLeftHandedControls = 1;
inline constexpr std::int32_t kTargetMarksOff = 0;
inline constexpr std::int32_t kTargetMarksOn = 1;

// The setting's choice, 0 to its number of choices less one.
std::int32_t storedChoice(const ProgressStore& store, ComfortSetting setting);
// Keeps a choice; one outside the setting's choices is not kept.
void storeChoice(ProgressStore& store, ComfortSetting setting, std::int32_t choice);

// Whether the player wants the pulses on a shot and a hit.
bool vibrationOn(const ProgressStore& store);
// The interface's text scale the player chose: 1, or kLargeTextScale.
float textScaleOf(const ProgressStore& store);
// Whether the mission's controls are to be mirrored for a left hand.
bool leftHanded(const ProgressStore& store);
// Whether each living target in view is to wear a mark over his head.
bool targetMarksOn(const ProgressStore& store);

// Has the interface set every label at the size the store says, from the next layout on.
void registerStoredTextScale();

}  // namespace longshot

// The player's three settings — graphics quality, aim sensitivity and volume — as every screen
// with a settings panel applies them: the step buttons' rules, the quality choices' platform
// levels, and the stored values with the first-run value for a key that is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"

namespace longshot {

inline constexpr std::int32_t kFirstRunQuality = 1;  // low
inline constexpr float kFirstRunSensitivity = 3.0f;
inline constexpr float kFirstRunVolume = 0.5f;

// SensitivityUp / SensitivityDown: 0.5 more while below 4.0, 0.5 less while above 0.5.
float sensitivityRaised(float sensitivity);
float sensitivityLowered(float sensitivity);
// IncreaseVolume / DecreaseVolume: 0.1 more while below 1.0, 0.1 less while above 0.0, kept
// within 0..1 (0.95 gives 1.0).
float volumeRaised(float volume);
float volumeLowered(float volume);

// The platform's quality level of a choice: low 0, medium 2, high 4; none outside 1..3.
std::optional<int> platformQualityLevel(std::int32_t choice);

// Applies a quality choice to the platform and enables its marker, disabling the other two; a
// choice outside 1..3 changes nothing.
void applyQualityChoice(std::int32_t choice, const Ref<Image>& low, const Ref<Image>& medium,
                        const Ref<Image>& high);
// Only the markers: for a screen that shows the choice and leaves applying it to the next
// screen that applies quality (the top bar).
void showQualityChoice(std::int32_t choice, const Ref<Image>& low, const Ref<Image>& medium,
                       const Ref<Image>& high);

// What a settings panel shows of the values: "3.5" and "50%".
std::string sensitivityText(float sensitivity);
std::string volumeText(float volume);

// The stored settings; a missing key gives its first-run value, not 0.
std::int32_t storedQuality(const ProgressStore& store);
float storedSensitivity(const ProgressStore& store);

}  // namespace longshot

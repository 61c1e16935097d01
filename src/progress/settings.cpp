/*
 * Steps, applies, formats and reads back the player's settings. The step functions and the text
 * functions are pure: they take a value and return the result, leaving any storing to the caller.
 * A quality choice goes through platformQualityLevel first, which both converts it and decides
 * whether it is valid, so the platform and the markers accept the same choices.
 */
#include "progress/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

namespace {

constexpr float kSensitivityStep = 0.5f;
constexpr float kSensitivityHighest = 4.0f;
constexpr float kSensitivityLowest = 0.5f;
constexpr float kVolumeStep = 0.1f;

}  // namespace

float sensitivityRaised(float sensitivity) {
    // Steps of 0.5 are exact in binary, so 3.0 goes to 3.5, then to exactly 4.0, where it stops.
    return sensitivity < kSensitivityHighest ? sensitivity + kSensitivityStep : sensitivity;
}

float sensitivityLowered(float sensitivity) {
    return sensitivity > kSensitivityLowest ? sensitivity - kSensitivityStep : sensitivity;
}

float volumeRaised(float volume) {
    // 0.1 has no exact binary form, so repeated steps can miss 1.0 slightly; the cap keeps the
    // last step from passing it.
    return volume < 1.0f ? std::min(1.0f, volume + kVolumeStep) : volume;
}

float volumeLowered(float volume) {
    return volume > 0.0f ? std::max(0.0f, volume - kVolumeStep) : volume;
}

std::optional<int> platformQualityLevel(std::int32_t choice) {
    if (choice < 1 || choice > 3) return std::nullopt;
    // Choices 1, 2 and 3 become levels 0, 2 and 4, skipping the odd levels between them.
    return (choice - 1) * 2;
}

void applyQualityChoice(std::int32_t choice, const Ref<Image>& low, const Ref<Image>& medium,
                        const Ref<Image>& high) {
    const std::optional<int> level = platformQualityLevel(choice);
    if (!level) return;
    displaySettings().setQualityLevel(*level);
    showQualityChoice(choice, low, medium, high);
}

void showQualityChoice(std::int32_t choice, const Ref<Image>& low, const Ref<Image>& medium,
                       const Ref<Image>& high) {
    // Without this check an invalid choice would match no marker and the loop would switch all
    // three off.
    if (!platformQualityLevel(choice)) return;
    const Ref<Image>* markers[] = {&low, &medium, &high};
    // A screen may leave a marker unset, and that one is skipped while the others still follow the
    // choice.
    for (std::int32_t marker = 1; marker <= 3; ++marker)
        if (*markers[marker - 1]) (*markers[marker - 1])->setEnabled(marker == choice);
}

std::string sensitivityText(float sensitivity) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", sensitivity);
    return text;
}

std::string volumeText(float volume) {
    // Rounded before the cast, which alone would cut the fraction off: 0.996 shows as 100%, not
    // 99%.
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

std::int32_t storedQuality(const ProgressStore& store) {
    // Presence decides, so a stored 0 is returned as it stands and only a missing key takes the
    // first-run value.
    return store.hasKey(keys::kQuality) ? store.readInt(keys::kQuality) : kFirstRunQuality;
}

float storedSensitivity(const ProgressStore& store) {
    return store.hasKey(keys::kSensitivity) ? store.readFloat(keys::kSensitivity)
                                            : kFirstRunSensitivity;
}

}  // namespace longshot

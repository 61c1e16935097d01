/*
 * Reads and writes the settings through one rule table that gives each its store key, number of
 * choices and default. Both directions check the range: a write outside it is dropped, and a read
 * of such a value yields the default. The typed helpers and the text scale callback go through
 * storedChoice, so they share that fallback.
 */
#include "progress/comfort_settings.h"

#include "platform/runtime/widgets.h"
#include "progress/keys.h"

namespace longshot {

namespace {

struct SettingRule {
    ComfortSetting setting;
    std::string_view key;
    // A count, so the valid values run from 0 to choices - 1.
    std::int32_t choices;
    std::int32_t byDefault;
};

// The rows must stand in the order of the ComfortSetting enumerators, because ruleOf uses the
// enumerator's value as the index.
constexpr SettingRule kRules[] = {
    {ComfortSetting::Vibration, keys::kVibration, 2, kVibrationOn},
    {ComfortSetting::TextSize, keys::kTextSize, 2, kNormalText},
    {ComfortSetting::LeftHanded, keys::kLeftHanded, 2, kRightHandedControls},
    {ComfortSetting::TargetMarks, keys::kTargetMarks, 2, kTargetMarksOff},
};

const SettingRule& ruleOf(ComfortSetting setting) {
    return kRules[static_cast<int>(setting)];
}

}  // namespace

std::span<const std::pair<std::string_view, ComfortSetting>> namesOf(ComfortSetting) {
    // Static, so that the returned span still points at live data after the call.
    static constexpr std::pair<std::string_view, ComfortSetting> kNames[] = {
        {"vibration", ComfortSetting::Vibration},
        {"textSize", ComfortSetting::TextSize},
        {"leftHanded", ComfortSetting::LeftHanded},
        {"targetMarks", ComfortSetting::TargetMarks}};
    return kNames;
}

std::int32_t storedChoice(const ProgressStore& store, ComfortSetting setting) {
    const SettingRule& rule = ruleOf(setting);
    // This check comes first so that the find below has an entry to dereference.
    if (!store.hasKey(rule.key)) return rule.byDefault;
    const std::int32_t choice = store.readInt(rule.key);
    // A value of another type reads 0 as an integer; it is no choice the player made.
    const bool integer = std::holds_alternative<std::int32_t>(*store.find(rule.key));
    // For example, text under the vibration key reads as 0, which would mean off; the type test
    // turns it into the default, on. An integer 2 fails choice < 2 and gives the default too.
    return integer && choice >= 0 && choice < rule.choices ? choice : rule.byDefault;
}

void storeChoice(ProgressStore& store, ComfortSetting setting, std::int32_t choice) {
    const SettingRule& rule = ruleOf(setting);
    if (choice >= 0 && choice < rule.choices) store.writeInt(rule.key, choice);
}

bool vibrationOn(const ProgressStore& store) {
    return storedChoice(store, ComfortSetting::Vibration) == kVibrationOn;
}

float textScaleOf(const ProgressStore& store) {
    return storedChoice(store, ComfortSetting::TextSize) == kLargeText ? kLargeTextScale : 1.0f;
}

bool leftHanded(const ProgressStore& store) {
    return storedChoice(store, ComfortSetting::LeftHanded) == kLeftHandedControls;
}

bool targetMarksOn(const ProgressStore& store) {
    return storedChoice(store, ComfortSetting::TargetMarks) == kTargetMarksOn;
}

void registerStoredTextScale() {
    // The store is looked up on each call, so a changed choice needs no new registration; a world
    // without a store gets the normal scale.
    registerTextScale([](const World& world) {
        const ProgressStore* store = progressStoreOf(world);
        return store ? textScaleOf(*store) : 1.0f;
    });
}

}  // namespace longshot

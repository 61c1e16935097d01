// Every key of the progress store, named once. Players' saved progress depends on these texts:
// never change one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace longshot::keys {

// Currencies, experience and energy
inline constexpr std::string_view kCash = "cash";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kXp = "xp";
inline constexpr std::string_view kXpLevel = "xplevel";
inline constexpr std::string_view kEnergy = "energy";
inline constexpr std::string_view kEnergyTime = "energyTime";    // date text
inline constexpr std::string_view kFirstEnergy = "firstenergy";  // flag

// Campaign progress
inline constexpr std::string_view kCurrentMission = "currentmission";
inline constexpr std::string_view kNextMission = "nextmission";
inline constexpr std::string_view kContinueButton = "continuebttn";    // flag
inline constexpr std::string_view kSelectedRegion = "selectedregion";  // never written
inline constexpr std::string_view kLevelNumber = "levelnumber";
inline constexpr std::string_view kCity = "city";  // never written

// Armory
inline constexpr std::string_view kInGameSniper = "ingamesniper";
inline constexpr std::string_view kSelectedGun = "SelectedGun";  // not "selectedgun" below
inline constexpr std::string_view kGunNum = "Gunnum";
inline constexpr std::string_view kInGameScope = "ingamescope";
inline constexpr std::string_view kUpgradeSelectedGun = "selectedgun";  // not "SelectedGun"
inline constexpr std::string_view kGun1Damage = "gun1damage";
inline constexpr std::string_view kGun1Range = "gun1range";
inline constexpr std::string_view kGun1Stability = "gun1stability";
inline constexpr std::string_view kGun1Zoom = "gun1zoom";
inline constexpr std::string_view kWeapon = "weapon";
// The rifle equipped before the player went to a region, put back on the main menu; 0 none.
inline constexpr std::string_view kRifleBeforeRegion = "riflebeforeregion";

// Settings and player
inline constexpr std::string_view kQuality = "quality";
inline constexpr std::string_view kSensitivity = "sensitivity";  // float
inline constexpr std::string_view kVolume = "volume";            // float
inline constexpr std::string_view kInit = "init";                // flag: welcome gift claimed
inline constexpr std::string_view kPractice = "practice";        // never read
inline constexpr std::string_view kName = "name";                // text, never read
inline constexpr std::string_view kPauseAd = "Pausead";
inline constexpr std::string_view kRemoveAds = "RemoveAds";  // flag, never written
// The game's own settings beside the three above (progress/comfort_settings.h): a pulse in the
// hands on a shot and a hit (1 on, 0 off; on while missing), the text size (0 normal, 1 large),
// the mission's controls for a left hand (1, the fire button and zoom on the left; 0 as drawn)
// and a mark over each target that shows him by shape, not by the red cap alone (1 on, 0 off).
inline constexpr std::string_view kVibration = "vibration";
inline constexpr std::string_view kTextSize = "textsize";
inline constexpr std::string_view kLeftHanded = "lefthanded";
inline constexpr std::string_view kTargetMarks = "targetmarks";

// Timed rewards
inline constexpr std::string_view kDailyBonus = "DailyBonus";  // date text; its presence is tested
inline constexpr std::string_view kFirstBonus = "firstbonus";  // flag
inline constexpr std::string_view kBonusDay = "BonusDay";
inline constexpr std::string_view kBonusTaken = "bonustaken";
inline constexpr std::string_view kFirst = "first";          // flag: a free spin was started
inline constexpr std::string_view kPlayDate = "PlayDate";    // date text
inline constexpr std::string_view kTime = "time";            // date text, read without effect
inline constexpr std::string_view kTimeHr = "timeHr";        // date text
inline constexpr std::string_view kD = "d";                  // never read
inline constexpr std::string_view kSpinTimer = "spintimer";  // float, never read
// The wheel's spin under way, so that one the process does not live to finish is finished at
// the next start: flag, the wheel's angle and slowing left (floats), when it began (date text).
inline constexpr std::string_view kWheelSpinUnderWay = "wheelSpinUnderWay";
inline constexpr std::string_view kWheelSpinAngle = "wheelSpinAngle";
inline constexpr std::string_view kWheelSpinTimer = "wheelSpinTimer";
inline constexpr std::string_view kWheelSpinStarted = "wheelSpinStarted";

// Families of keys built at run time: the prefix and the number in decimal, "Gun" and 3 give
// "Gun3". The two rifle families differ in case: "Gun" + list entry, "gun" + rifle number.
inline constexpr std::string_view kGunEntryPrefix = "Gun";     // flag per gun-list entry 0, 1, ...
inline constexpr std::string_view kRifleBoughtPrefix = "gun";  // flag per rifle 1..9
inline constexpr std::string_view kMissionSlotPrefix = "mission";  // flag per board slot 2..21
// A region's levels 2.. from a won level; the number after its last opens the next region.
inline constexpr std::string_view kTrainyardLevelPrefix = "trainyard";  // 2..16
inline constexpr std::string_view kShipLevelPrefix = "ship";            // 2..11
inline constexpr std::string_view kZombieLevelPrefix = "zombie";        // 2..9

// The one way to build a key of a family.
std::string numberedKey(std::string_view prefix, std::int32_t number);

inline std::string gunEntry(std::int32_t index) {
    return numberedKey(kGunEntryPrefix, index);
}
inline std::string rifleBought(std::int32_t rifle) {
    return numberedKey(kRifleBoughtPrefix, rifle);
}
inline std::string missionSlot(std::int32_t slot) {
    return numberedKey(kMissionSlotPrefix, slot);
}
inline std::string trainyardLevel(std::int32_t level) {
    return numberedKey(kTrainyardLevelPrefix, level);
}
inline std::string shipLevel(std::int32_t level) {
    return numberedKey(kShipLevelPrefix, level);
}
inline std::string zombieLevel(std::int32_t level) {
    return numberedKey(kZombieLevelPrefix, level);
}

}  // namespace longshot::keys

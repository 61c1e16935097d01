// The level catalogues of the regions after chapter one: what the region board shows for each
// level (texts exactly as the game has always shown them, misspellings and broken colour markup
// included) and what its start button requires.
#pragma once

#include <span>
#include <string_view>

namespace longshot {

struct RegionLevel {
    std::string_view numberOfLevels;
    std::string_view missionText;
    std::string_view descriptionText;
    std::string_view mainObjective;
    std::string_view cashReward;
    std::string_view goldReward;
    std::string_view energyRequired;
    std::string_view xpRequired;
    std::string_view weaponRequired;
    int energyToDeduct = 0;
    int xpLevelRequired = 0;
    int gunsLevelRequired = 0;  // weapon tier 1..3
};

// "selectedregion" values.
enum class Region { kTrainYard = 1, kShip = 2, kDestroyedCity = 3, kAbandonedCity = 4 };

// The levels of a region in order (level L is element L - 1); empty for the abandoned city
// and for any other value.
std::span<const RegionLevel> regionLevels(int region);

// The region's title and whether it has a title at all (1..4).
std::string_view regionTitle(int region);

}  // namespace longshot

// The chapter-one board's fixed texts and strip positions, by mission number; the missions'
// own texts are in their rows of chapter one's campaign (progress/campaign_rules.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace longshot {

// What the board shows of every mission alike.
inline constexpr std::string_view kBoardCashReward = "500";
inline constexpr std::string_view kBoardGoldReward = "50";
inline constexpr std::string_view kBoardEnergyRequired = "1";
inline constexpr std::string_view kBoardWeaponRequired = "Tier 2 Weapon Required";

// Where the strip scrolls when the mission is the first one selected on a visit (0 its start,
// 1 its end); none outside 1..21.
std::optional<float> boardScrollPosition(std::int32_t mission);

}  // namespace longshot

// The chapter-one board's fixed texts and strip positions, by mission number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace longshot {

struct BoardMissionTexts {
    std::string_view name;
    std::string_view details;
    std::string_view objective;
};

// What the board shows of every mission alike.
inline constexpr std::string_view kBoardCashReward = "500";
inline constexpr std::string_view kBoardGoldReward = "50";
inline constexpr std::string_view kBoardEnergyRequired = "1";
inline constexpr std::string_view kBoardWeaponRequired = "Tier 2 Weapon Required";

// The name, briefing and objective of mission 1..21; none outside.
std::optional<BoardMissionTexts> boardMissionTexts(std::int32_t mission);

// Where the strip scrolls when the mission is the first one selected on a visit (0 its start,
// 1 its end); none outside 1..21.
std::optional<float> boardScrollPosition(std::int32_t mission);

}  // namespace longshot

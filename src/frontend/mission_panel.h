// The main menu's mission panel: what it offers by "nextmission", the missions 1 to 15.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace longshot {

struct MissionPanelRow {
    std::string_view title;
    std::string_view number;  // "3/15"
    std::string_view objective;
    float barFill;  // the campaign progress bar
};

// Every row offers the same rewards.
inline constexpr std::string_view kPanelCashReward = "500";
inline constexpr std::string_view kPanelGoldReward = "50";

// The row of "nextmission" 1..15; none for any other value, where the panel keeps its texts.
std::optional<MissionPanelRow> missionPanelRow(std::int32_t nextMission);

}  // namespace longshot

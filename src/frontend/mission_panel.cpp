/*
 * Answers what the mission panel should show for a given mission from a fixed table built at
 * compile time. The bar fill rises by about 1/14 a row, from 0.0 at mission 1 to 1.0 at mission
 * 15, so it measures the steps taken since the first mission: mission 3 is two steps in, 2/14,
 * stored as 0.142.
 */
#include "frontend/mission_panel.h"

#include <array>

namespace longshot {

namespace {

// Element N - 1 is the row of "nextmission" N.
constexpr std::array<MissionPanelRow, 15> kRows = {{
    {"FINAL CALL", "1/15", "Kill the <color=orange>Terrorist</color>", 0.0f},
    {"BOILERS PART 1", "2/15", "Kill the <color=orange>Guy Near Boiler</color>", 0.0714f},
    {"THREE ARMED TERRORISTS", "3/15", "Kill the <color=orange>Man With Guns</color>", 0.142f},
    {"BOILER BOMB", "4/15", "Stop the Man From <color=orange>Blowing The Boiler</color>", 0.214f},
    {"POCKETPICKER", "5/15", "Shoot the <color=orange>Running Man</color>", 0.285f},
    {"GANGSTERS PATROLLING", "6/15", "Kill All <color=orange>Three Men</color>", 0.357f},
    {"INVASION", "7/15", "Kill All <color=orange>Snipers</color>", 0.428f},
    {"RAIDING ON ARMS FACTORY", "8/15", "Kill All <color=orange>Shooters</color> Around Factory",
     0.499f},
    {"SUSPICIOUS AGENT", "9/15", "Kill All <color=orange>Rogue Agent</color>", 0.571f},
    {"Chemical Factory", "10/15", "Kill All <color=orange>Three Men</color>", 0.642f},
    {"BOMB PLANTED", "11/15", "Kill The <color=orange>Terrorist</color>", 0.714f},
    {"SNIPERS HOLD CONTROL", "12/15", "Kill Two <color=orange>Snipers</color>", 0.785f},
    {"SAVE THE HOSTAGE", "13/15", "Kill The <color=orange>Captors</color>", 0.856f},
    {"ATTACK ON FACTORY", "14/15", "Kill Two <color=orange>Shooters</color>", 0.928f},
    {"KILL WITH NO MERCY", "15/15", "Kill The <color=orange>Abductors</color>", 1.0f},
}};

}  // namespace

std::optional<MissionPanelRow> missionPanelRow(std::int32_t nextMission) {
    // Tested before indexing, because the array does not check its index: 0 and 16 give nothing,
    // 15 gives the last row.
    if (nextMission < 1 || nextMission > static_cast<std::int32_t>(kRows.size()))
        return std::nullopt;
    // The row is copied, but its texts are views of string literals, so they stay valid for the
    // whole run.
    return kRows[nextMission - 1];
}

}  // namespace longshot

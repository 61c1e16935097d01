// The wheel of fortune's sectors by the wheel's resting angle: six prizes, two "nothing"
// sectors that stop the wheel without a prize, and the gaps between them where no decision is
// made and the wheel turns on. The wheel picture paints exactly these sectors.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace longshot {

enum class WheelPrizeKind { Cash, Gold, Energy };

struct WheelSector {
    float from;  // degrees, exclusive
    float to;    // degrees, exclusive; above 360 for the sector that reaches round past 0
    int index;   // 1..6 for a prize, 0 for "nothing"
    std::string_view title;      // shown when the wheel stops on the prize
    WheelPrizeKind kind;         // of the prize's icon and payout
    int amount;                  // cash, gold or energy units
    std::string_view prizeText;  // shown once the prize is paid
};

std::span<const WheelSector> wheelSectors();

// The sector an angle of 0 <= angle < 360 lies in; nothing in a gap.
std::optional<WheelSector> sectorAt(float angle);

// The prize sector of an index 1..6; nothing for any other index.
std::optional<WheelSector> prizeSector(int index);

}  // namespace longshot

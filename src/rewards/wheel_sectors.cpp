/*
 * Looks up wheel sectors in one fixed table, by the angle where the wheel rests or by prize index.
 * Both lookups return a copy of the row, or nothing when no row fits.
 */
#include "rewards/wheel_sectors.h"

#include <array>

namespace longshot {

namespace {

using enum WheelPrizeKind;

constexpr std::array<WheelSector, 8> kSectors = {{
    {24.032f, 68.227f, 1, "SMALL CASH REWARD", Cash, 500, "500 CASH"},
    {69.957f, 113.516f, 0, "", Cash, 0, ""},
    {115.0f, 157.73f, 2, "TWO ENERGY REWARD", Energy, 2, "2 ENERGY REWARD"},
    {159.35f, 201.92f, 3, "BIG GOLD REWARD", Gold, 15, "15 GOLD"},
    {203.62f, 245.72f, 4, "BIG CASH REWARD", Cash, 1500, "1500 CASH"},
    {247.85f, 290.327f, 0, "", Cash, 0, ""},
    {292.87f, 336.11f, 5, "SMALL GOLD REWARD", Gold, 45, "45 GOLD"},
    {338.66f, 381.99f, 6, "ONE ENERGY REWARD", Energy, 1, "1 ENERGY REWARD"},
}};

}  // namespace

std::span<const WheelSector> wheelSectors() {
    return kSectors;
}

// Both bounds are excluded and neighbouring sectors do not touch: 50 gives sector 1, while 69
// falls between two rows and gives nothing.
std::optional<WheelSector> sectorAt(float angle) {
    for (const WheelSector& sector : kSectors)
        if (angle > sector.from && angle < sector.to) return sector;
    return std::nullopt;
}

// Two rows share index 0, so it names no prize and is refused.
std::optional<WheelSector> prizeSector(int index) {
    for (const WheelSector& sector : kSectors)
        if (index >= 1 && sector.index == index) return sector;
    return std::nullopt;
}

}  // namespace longshot

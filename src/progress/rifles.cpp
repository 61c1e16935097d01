// The rifle table.
#include "progress/rifles.h"

#include <array>

namespace longshot {

namespace {

// The short-cash notice of rifles 1 and 3; rifle 2 has the plainer one below, and the rifles not
// on sale have none.
constexpr std::string_view kLockedCash = "UNLOCKABLE IN VODIV UVOZUDU!!!";
constexpr std::string_view kNotEnoughCash = "Not Enough Cash!!!";

// Every rifle's bullet kills a target of full health: the rifles differ in the shop only.
constexpr std::array<Rifle, kRifleCount> kRifles = {{
    {1, "XM-109", "TIER 1", 1000, 20, "LEVEL 1 OR GREATER", 0.3f, 0.4f, 0.35f, 0.6f, true,
     kLockedCash, 100.0f},
    {2, "TAC-330", "TIER 2", 4000, 400, "LEVEL 2 OR GREATER", 0.4f, 0.5f, 0.45f, 0.5f, true,
     kNotEnoughCash, 100.0f},
    {3, "XM-200", "TIER 3", 10000, 900, "LEVEL 3 OR GREATER", 0.5f, 0.45f, 0.3f, 0.7f, true,
     kLockedCash, 100.0f},
    {4, "AMR-2", "", 6000, 50, "LEVEL 4 OR GREATER", 0.55f, 0.5f, 0.5f, 0.4f, false, "", 100.0f},
    {5, "DMR-25", "", 8000, 65, "LEVEL 5 OR GREATER", 0.6f, 0.5f, 0.6f, 0.4f, false, "", 100.0f},
    {6, "M-25", "", 9000, 80, "LEVEL 6 OR GREATER", 0.65f, 0.6f, 0.55f, 0.3f, false, "", 100.0f},
    {7, "DSR-50", "", 10000, 100, "LEVEL 7 OR GREATER", 0.7f, 0.6f, 0.65f, 0.63f, false, "",
     100.0f},
    {8, "SAKO-TRG", "", 12500, 115, "LEVEL 8 OR GREATER", 0.85f, 0.75f, 0.7f, 0.5f, false, "",
     100.0f},
    {9, "DRAGONOV", "", 15000, 150, "LEVEL 9 OR GREATER", 0.95f, 0.6f, 0.85f, 0.85f, false, "",
     100.0f},
}};

}  // namespace

// The pointer leads into a constant table that lives as long as the program, so callers may keep
// it and never free it. Others also use a null result as the test that a rifle number exists.
const Rifle* rifleNumbered(int number) {
    if (number < 1 || number > kRifleCount) return nullptr;
    // Rows are found by position, not by their number field: rifle 9 is element 8. A row added or
    // moved out of number order would give callers the wrong rifle.
    return &kRifles[number - 1];
}

}  // namespace longshot

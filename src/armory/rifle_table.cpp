// The nine rifles of the shop and the strip's glide targets.
#include "armory/rifle_table.h"

#include <array>

namespace longshot::armory {

namespace {

constexpr std::string_view kLockedCash = "UNLOCKABLE IN VODIV UVOZUDU!!!";
constexpr std::string_view kNotEnoughCash = "Not Enough Cash!!!";

// Rows must stay in number order without gaps, because rifle() finds a row by position and never
// compares the number field. Values are matched to the struct's fields by position too, so
// reordering either side mixes up the stats.
constexpr std::array<Rifle, kRifleCount> kRifles = {{
    {1, "XM-109", "TIER 1", 1000, 20, "LEVEL 1 OR GREATER", 0.3f, 0.4f, 0.35f, 0.6f, true,
     kLockedCash},
    {2, "TAC-330", "TIER 2", 4000, 400, "LEVEL 2 OR GREATER", 0.4f, 0.5f, 0.45f, 0.5f, true,
     kNotEnoughCash},
    {3, "XM-200", "TIER 3", 10000, 900, "LEVEL 3 OR GREATER", 0.5f, 0.45f, 0.3f, 0.7f, true,
     kLockedCash},
    {4, "AMR-2", "", 6000, 50, "LEVEL 4 OR GREATER", 0.55f, 0.5f, 0.5f, 0.4f, false, ""},
    {5, "DMR-25", "", 8000, 65, "LEVEL 5 OR GREATER", 0.6f, 0.5f, 0.6f, 0.4f, false, ""},
    {6, "M-25", "", 9000, 80, "LEVEL 6 OR GREATER", 0.65f, 0.6f, 0.55f, 0.3f, false, ""},
    {7, "DSR-50", "", 10000, 100, "LEVEL 7 OR GREATER", 0.7f, 0.6f, 0.65f, 0.63f, false, ""},
    {8, "SAKO-TRG", "", 12500, 115, "LEVEL 8 OR GREATER", 0.85f, 0.75f, 0.7f, 0.5f, false, ""},
    {9, "DRAGONOV", "", 15000, 150, "LEVEL 9 OR GREATER", 0.95f, 0.6f, 0.85f, 0.85f, false, ""},
}};

constexpr std::array<float, kRifleCount - 1> kForward = {0.108f, 0.223f, 0.341f, 0.441f,
                                                         0.563f, 0.668f, 0.774f, 0.889f};
constexpr std::array<float, kRifleCount - 1> kBackward = {0.0f,   0.106f, 0.219f, 0.339f,
                                                          0.439f, 0.561f, 0.666f, 0.772f};
constexpr std::array<float, kRifleCount> kRequest = {0.0f,   0.107f, 0.22f,  0.34f, 0.44f,
                                                     0.562f, 0.667f, 0.773f, 0.888f};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run.
const Rifle* rifle(int number) {
    if (number < 1 || number > kRifleCount) return nullptr;
    return &kRifles[number - 1];
}

// Takes the rifle being left, not the one arrived at: 1 gives 0.108, the stop for rifle 2.
std::optional<float> forwardTarget(int number) {
    if (number < 1 || number > kRifleCount - 1) return std::nullopt;
    return kForward[number - 1];
}

// Subtracts 2 because the table starts with rifle 2: leaving 2 reads index 0, which is 0.0, the
// stop for rifle 1.
std::optional<float> backwardTarget(int number) {
    if (number < 2 || number > kRifleCount) return std::nullopt;
    return kBackward[number - 2];
}

// Takes the rifle to arrive at, unlike the two arrow lookups, so all nine numbers have a stop.
std::optional<float> requestTarget(int number) {
    if (number < 1 || number > kRifleCount) return std::nullopt;
    return kRequest[number - 1];
}

}  // namespace longshot::armory

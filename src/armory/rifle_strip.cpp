// The strip's glide targets.
#include "armory/rifle_strip.h"

#include <array>

#include "progress/rifles.h"

namespace longshot::armory {

namespace {

// Looks up strip positions by rifle number, giving nothing for a number without a target. Forward
// and backward entries hold the position of the neighbour being glided to, so rifle 1 goes forward
// to 0.108, just past rifle 2's request position of 0.107.
constexpr std::array<float, kRifleCount - 1> kForward = {0.108f, 0.223f, 0.341f, 0.441f,
                                                         0.563f, 0.668f, 0.774f, 0.889f};
constexpr std::array<float, kRifleCount - 1> kBackward = {0.0f,   0.106f, 0.219f, 0.339f,
                                                          0.439f, 0.561f, 0.666f, 0.772f};
constexpr std::array<float, kRifleCount> kRequest = {0.0f,   0.107f, 0.22f,  0.34f, 0.44f,
                                                     0.562f, 0.667f, 0.773f, 0.888f};

}  // namespace

std::optional<float> forwardTarget(int number) {
    if (number < 1 || number > kRifleCount - 1) return std::nullopt;
    return kForward[number - 1];
}

// The table starts at rifle 2, hence the offset of two: rifle 2 reads index 0 and rifle 9 index 7.
std::optional<float> backwardTarget(int number) {
    if (number < 2 || number > kRifleCount) return std::nullopt;
    return kBackward[number - 2];
}

std::optional<float> requestTarget(int number) {
    if (number < 1 || number > kRifleCount) return std::nullopt;
    return kRequest[number - 1];
}

}  // namespace longshot::armory

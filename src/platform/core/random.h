// The game's random draws, all from one generator whose seed can be set.
#pragma once

#include <cstdint>

namespace longshot {

// A whole number from a to b - 1, each equally likely; a when b <= a.
int randomRange(int a, int b);

// Uniform between a and b, both ends included.
float randomRange(float a, float b);

void setRandomSeed(std::uint32_t seed);

}  // namespace longshot

// The world's clocks as the schedulers see them.
#pragma once

#include <cstdint>

namespace longshot {

struct FrameClock {
    double gameTime = 0.0;  // game seconds since the world began; follows the time scale
    double realTime = 0.0;  // real seconds since the world began
    std::uint64_t frame = 0;
};

}  // namespace longshot

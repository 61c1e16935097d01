#include "platform/core/random.h"

#include <random>

namespace longshot {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

int randomRange(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(generator());
}

float randomRange(float a, float b) {
    // Divide by the largest draw so that both ends can come up.
    const double unit = static_cast<double>(generator()() - std::mt19937::min()) /
                        static_cast<double>(std::mt19937::max() - std::mt19937::min());
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

void setRandomSeed(std::uint32_t seed) {
    generator().seed(seed);
}

}  // namespace longshot

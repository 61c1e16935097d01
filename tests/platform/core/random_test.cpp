// Random draws: whole numbers a..b-1, floats with both ends, repeatable with a seed.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

namespace longshot {
namespace {

// Draws through both overloads of randomRange and checks their bounds and repeatability. The int
// form leaves out its upper end, while the float form may return it. The draws come from a
// generator shared by all callers, so each test seeds it first and does not depend on what ran
// before.
TEST(Random, WholeNumbersRunFromAToBMinusOne) {
    setRandomSeed(1);
    std::set<int> seen;
    // With four possible values, 2000 draws make missing one practically impossible, so the set
    // shows the full range and not just its limits.
    for (int i = 0; i < 2000; ++i) seen.insert(randomRange(3, 7));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty or reversed range returns the first argument.
    EXPECT_EQ(randomRange(5, 5), 5);
    EXPECT_EQ(randomRange(5, 2), 5);
}

TEST(Random, FloatsStayWithinBothEnds) {
    setRandomSeed(2);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float draw = randomRange(-1.0f, 1.0f);
        low = std::min(low, draw);
        high = std::max(high, draw);
    }
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f);
    // About 1 draw in 200 lands this close to a given end, so 20000 draws should reach it some 100
    // times. This catches a range that is too narrow.
    EXPECT_LT(low, -0.99f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(randomRange(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    auto draws = [] {
        std::vector<float> out;
        // Mixes float and int draws, so both overloads have to follow the seed.
        for (int i = 0; i < 10; ++i) out.push_back(randomRange(0.0f, 100.0f) + randomRange(0, 9));
        return out;
    };
    setRandomSeed(42);
    const auto first = draws();
    setRandomSeed(42);
    EXPECT_EQ(draws(), first);
}

}  // namespace
}  // namespace longshot

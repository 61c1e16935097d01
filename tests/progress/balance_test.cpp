// Balances stop at the 32-bit limits instead of wrapping round.
#include "progress/balance.h"

#include <gtest/gtest.h>

#include <limits>

#include "progress/keys.h"

namespace longshot {
namespace {

// Checks that adding a 64-bit amount to a 32-bit balance stops at the nearest limit, first as
// plain arithmetic over a table, then through the store, where the returned sum and the written
// one must agree.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Balance, SumsSaturateAtTheLimits) {
    struct Case {
        std::int32_t value;
        std::int64_t amount;
        std::int32_t sum;
    };
    // Adding 5 to kMax - 5 lands exactly on the limit, and 6 is the first amount to pass it. The
    // 64-bit extremes are paired with 0.
    const Case cases[] = {
        {100, 250, 350},
        {kMax - 5, 5, kMax},
        {kMax - 5, 6, kMax},
        {kMax, kMax, kMax},
        {5, -10, -5},
        {kMin + 1, -2, kMin},
        {0, std::numeric_limits<std::int64_t>::max(), kMax},
        {0, std::numeric_limits<std::int64_t>::min(), kMin},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

TEST(Balance, AddToBalanceWritesTheSaturatedSum) {
    ProgressStore store;
    store.writeInt(keys::kCash, kMax - 100);
    EXPECT_EQ(addToBalance(store, keys::kCash, 1000), kMax);
    EXPECT_EQ(store.readInt(keys::kCash), kMax);
    EXPECT_EQ(addToBalance(store, keys::kGold, 40), 40) << "a missing balance counts from 0";
}

}  // namespace
}  // namespace longshot

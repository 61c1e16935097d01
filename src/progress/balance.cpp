// Saturating sums for the integer balances of the store.
#include "progress/balance.h"

#include <algorithm>
#include <limits>

namespace longshot {

std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    // Clamping the amount first keeps the 64-bit sum itself from overflowing.
    const std::int64_t sum = value + std::clamp(amount, 2 * kLowest, 2 * kHighest);
    return static_cast<std::int32_t>(std::clamp(sum, kLowest, kHighest));
}

std::int32_t addToBalance(ProgressStore& store, std::string_view key, std::int64_t amount) {
    const std::int32_t updated = saturatingAdd(store.readInt(key), amount);
    store.writeInt(key, updated);
    return updated;
}

}  // namespace longshot

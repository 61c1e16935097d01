// Adding to the game's integer balances ("cash", "gold", "xp", "energy"): at the 32-bit limits
// a sum stops instead of wrapping round, so a huge reward never turns a balance negative.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/store.h"

namespace longshot {

// value + amount, held within the 32-bit range.
std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount);

// Adds `amount` (negative to take away) to the integer under `key`; returns the new value.
std::int32_t addToBalance(ProgressStore& store, std::string_view key, std::int64_t amount);

}  // namespace longshot

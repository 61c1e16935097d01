// One value of the progress store: a 32-bit integer, a 32-bit float or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace longshot {

// The alternatives' order is also their type number in the saved file; never reorder them.
using StoredValue = std::variant<std::int32_t, float, std::string>;

enum class StoredType { Int = 0, Float = 1, Text = 2 };

inline StoredType storedTypeOf(const StoredValue& value) {
    return static_cast<StoredType>(value.index());
}

}  // namespace longshot

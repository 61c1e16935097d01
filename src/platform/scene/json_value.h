// Checked reads of JSON values from content files. Every reader takes its values through these,
// so that a wrong type, a number too large for its field or a fraction where a whole number
// belongs is refused with a FieldError (the caller adds the file and JSON path) instead of
// escaping as an exception of the JSON library or casting out of range.
#pragma once

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace longshot {

// A value that does not fit its field; the loader adds the file and JSON path.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool readBool(const nlohmann::json& value);
std::string readText(const nlohmann::json& value);
// A finite number that a float holds (the sign and size of 1e39 do not fit).
float readFloat(const nlohmann::json& value);
// A whole number from `least` to `most`: 3 and 3.0 are read, 3.5 and 1e10 are refused.
std::int64_t readWholeNumber(const nlohmann::json& value, std::int64_t least, std::int64_t most);
int readInt(const nlohmann::json& value, int least = INT_MIN, int most = INT_MAX);

// The member `key` of an object, or nothing when absent. Throws when `object` is no object.
const nlohmann::json* findMember(const nlohmann::json& object, std::string_view key);

}  // namespace longshot

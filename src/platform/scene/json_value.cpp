// Type, finiteness and range checks for JSON values read from content files.
#include "platform/scene/json_value.h"

#include <cfloat>
#include <cmath>

namespace longshot {

namespace {

double readFiniteNumber(const nlohmann::json& value) {
    if (!value.is_number()) throw FieldError("expected a number");
    // Whole numbers are kept as 64-bit integers; a float reading of them is always finite.
    const double number = value.is_number_float() ? value.get<double>()
                          : value.is_number_unsigned()
                              ? static_cast<double>(value.get<std::uint64_t>())
                              : static_cast<double>(value.get<std::int64_t>());
    if (!std::isfinite(number)) throw FieldError("expected a finite number");
    return number;
}

}  // namespace

bool readBool(const nlohmann::json& value) {
    if (!value.is_boolean()) throw FieldError("expected true or false");
    return value.get<bool>();
}

std::string readText(const nlohmann::json& value) {
    if (!value.is_string()) throw FieldError("expected a text");
    return value.get<std::string>();
}

float readFloat(const nlohmann::json& value) {
    const double number = readFiniteNumber(value);
    if (std::fabs(number) > FLT_MAX) throw FieldError("the number is too large");
    return static_cast<float>(number);
}

std::int64_t readWholeNumber(const nlohmann::json& value, std::int64_t least, std::int64_t most) {
    const std::string range = " from " + std::to_string(least) + " to " + std::to_string(most);
    if (value.is_number_integer()) {
        // An unsigned value above the signed range is out of every range asked for.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            throw FieldError("expected a whole number" + range);
        const std::int64_t number = value.get<std::int64_t>();
        if (number < least || number > most) throw FieldError("expected a whole number" + range);
        return number;
    }
    const double number = readFiniteNumber(value);
    if (std::trunc(number) != number) throw FieldError("expected a whole number, not a fraction");
    // The cast is defined only below 2^63 in size; the range is checked on the integer after.
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    if (!(number >= -kTwoToThe63 && number < kTwoToThe63))
        throw FieldError("expected a whole number" + range);
    const auto whole = static_cast<std::int64_t>(number);
    if (whole < least || whole > most) throw FieldError("expected a whole number" + range);
    return whole;
}

int readInt(const nlohmann::json& value, int least, int most) {
    return static_cast<int>(readWholeNumber(value, least, most));
}

const nlohmann::json* findMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) throw FieldError("expected a JSON object");
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace longshot

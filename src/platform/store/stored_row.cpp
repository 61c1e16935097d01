// Reading one row's value as its type, with the conversions whose meaning is plain.
#include "platform/store/stored_row.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "platform/core/number_text.h"

namespace longshot {

namespace {

std::string realText(double value) {
    char digits[32];
    const auto [end, error] = numberToChars(digits, digits + sizeof digits, value);
    return error == std::errc() ? std::string(digits, end) : std::string("a real");
}

// How the note names what the row held.
std::string described(const StoredCell& cell) {
    switch (cell.kind) {
        case StoredCell::Kind::Integer:
            return std::to_string(cell.integer);
        case StoredCell::Kind::Real:
            return realText(cell.real);
        case StoredCell::Kind::Text:
            return "the text \"" + cell.text.substr(0, 40) +
                   (cell.text.size() > 40 ? "...\"" : "\"");
        case StoredCell::Kind::Other:
            break;
    }
    return "no number or text";
}

// A number written as text: decimal, with spaces around it allowed. Nothing for anything else.
std::optional<StoredCell> numberInText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    StoredCell number;
    if (auto [stop, error] = numberFromChars(text.data(), end, number.integer);
        error == std::errc() && stop == end) {
        number.kind = StoredCell::Kind::Integer;
        return number;
    }
    if (auto [stop, error] = numberFromChars(text.data(), end, number.real);
        error == std::errc() && stop == end && std::isfinite(number.real)) {
        number.kind = StoredCell::Kind::Real;
        return number;
    }
    return std::nullopt;
}

// The cell itself when it holds a number, the number in its text when it holds one.
std::optional<StoredCell> asNumber(const StoredCell& cell) {
    if (cell.kind == StoredCell::Kind::Integer || cell.kind == StoredCell::Kind::Real) return cell;
    if (cell.kind == StoredCell::Kind::Text) return numberInText(cell.text);
    return std::nullopt;
}

// Clamped, not zeroed: a balance must not drop to nothing, and the row is rewritten with what
// the game reads the next time the game writes the key.
std::int32_t clampedInteger(const StoredCell& number, bool& clamped) {
    if (number.kind == StoredCell::Kind::Integer) {
        const auto value = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(number.integer, INT32_MIN, INT32_MAX));
        clamped = value != number.integer;
        return value;
    }
    // A fraction is cut toward zero, as a cast would; the range is checked before the cast.
    const double whole = std::trunc(number.real);
    clamped = !(whole >= INT32_MIN && whole <= INT32_MAX);
    if (clamped) return whole < 0 ? INT32_MIN : INT32_MAX;
    return static_cast<std::int32_t>(whole);
}

float clampedFloat(const StoredCell& number, bool& clamped) {
    const double wide = number.kind == StoredCell::Kind::Integer
                            ? static_cast<double>(number.integer)
                            : number.real;
    clamped = std::fabs(wide) > FLT_MAX;
    // A double beyond the float range has no float value to cast to.
    return static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
}

}  // namespace

std::optional<StoredType> storedTypeNumbered(std::int64_t number) {
    switch (number) {
        case static_cast<int>(StoredType::Int):
            return StoredType::Int;
        case static_cast<int>(StoredType::Float):
            return StoredType::Float;
        case static_cast<int>(StoredType::Text):
            return StoredType::Text;
    }
    return std::nullopt;
}

StoredValue readStoredCell(StoredType type, const StoredCell& cell, std::string& note) {
    note.clear();
    if (type == StoredType::Text) {
        switch (cell.kind) {
            case StoredCell::Kind::Text:
                return cell.text;
            case StoredCell::Kind::Integer:
            case StoredCell::Kind::Real: {
                const std::string text = described(cell);
                note = text + " where a text belongs; it reads as \"" + text + "\"";
                return text;
            }
            case StoredCell::Kind::Other:
                break;
        }
        note = described(cell) + " where a text belongs; it reads as the default";
        return std::string();
    }
    const std::optional<StoredCell> number = asNumber(cell);
    const char* const expected = type == StoredType::Int ? "an integer" : "a number";
    if (!number) {
        note = described(cell) + " where " + expected + " belongs; it reads as the default";
        return type == StoredType::Int ? StoredValue(std::int32_t(0)) : StoredValue(0.0f);
    }
    bool clamped = false;
    StoredValue value;
    std::string shown;
    if (type == StoredType::Int) {
        const std::int32_t integer = clampedInteger(*number, clamped);
        value = integer;
        shown = std::to_string(integer);
    } else {
        const float real = clampedFloat(*number, clamped);
        value = real;
        shown = realText(real);
    }
    // A float stored as an integer is what SQLite makes of a whole real: nothing to say.
    const bool asWritten = cell.kind == (type == StoredType::Int ? StoredCell::Kind::Integer
                                                                 : StoredCell::Kind::Real) ||
                           (type == StoredType::Float && cell.kind == StoredCell::Kind::Integer);
    if (clamped)
        note = described(cell) + ", beyond " + (type == StoredType::Int ? "32 bits" : "a float") +
               "; it reads as " + shown;
    else if (!asWritten)
        note = described(cell) + " where " + expected + " belongs; it reads as " + shown;
    return value;
}

}  // namespace longshot

// Reading store values from scenario text and describing them back in one line.
#include "platform/store/store_commands.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/core/number_text.h"

namespace longshot {

namespace {

// Succeeds only when the number takes up the whole text: "12x" stops at the x and "3.5" read as an
// int stops at the point, so both fail, as does an empty text.
template <typename Number>
bool parseExactly(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = numberFromChars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

// Expects the caller to have checked that the text has at least two characters and a double quote
// at each end; the loop skips those two. Gives nothing for an unknown escape or an unescaped quote
// inside.
std::optional<std::string> unquote(std::string_view quoted) {
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '\\') {
            // A backslash right before the closing quote has nothing to escape. In the four
            // characters "a\" it sits at i = 2, and 2 + 2 >= 4 refuses it; going on would take the
            // closing quote for an escaped one.
            if (i + 2 >= quoted.size()) return std::nullopt;
            c = quoted[++i];
            if (c == 'n') {
                c = '\n';
            } else if (c != '"' && c != '\\') {
                return std::nullopt;
            }
        } else if (c == '"') {
            return std::nullopt;
        }
        text += c;
    }
    return text;
}

// The inverse of unquote: it escapes just the three characters unquote decodes, so other control
// characters pass through raw both ways.
std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Built by appending: GCC 12 warns falsely about "'" + std::string(...).
std::string problemWith(std::string_view value, std::string_view problem) {
    std::string message = "'";
    message.append(value).append("' ").append(problem);
    return message;
}

std::string describeFloat(float value) {
    char digits[32];
    const auto [end, error] = numberToChars(digits, digits + sizeof digits, value);
    std::string text(digits, error == std::errc() ? end : digits);
    // 3.0f comes out as "3" and becomes "3.0", so it can't be mistaken for an int. Text with an
    // exponent already reads as a float, and infinities and NaN must not gain a ".0".
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

// Each check returns before its write, so a refused value leaves the store untouched. Type names
// must match exactly, case included.
std::optional<std::string> setStoreValueFromText(ProgressStore& store, std::string_view type,
                                                 std::string_view key, std::string_view value) {
    if (type == "int") {
        std::int32_t number = 0;
        if (!parseExactly(value, number)) {
            return problemWith(value, "is not a 32-bit whole number");
        }
        store.writeInt(key, number);
    } else if (type == "float") {
        float number = 0.0f;
        if (!parseExactly(value, number) || !std::isfinite(number)) {
            return problemWith(value, "is not a finite number");
        }
        store.writeFloat(key, number);
    } else if (type == "text") {
        // The size check keeps a lone quote from counting as both ends. A value quoted at one end
        // only is stored bare, quote and backslashes included.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            const std::optional<std::string> text = unquote(value);
            if (!text) return problemWith(value, "has a bad escape or a stray quote");
            store.writeText(key, *text);
        } else {
            store.writeText(key, value);
        }
    } else {
        return problemWith(type, "is not a store type (int, float or text)");
    }
    return std::nullopt;
}

std::string describeStoreValue(const ProgressStore& store, std::string_view key) {
    // The pointer lasts only until the store's next write, so the value is described at once.
    const StoredValue* value = store.find(key);
    if (!value) return "missing";
    switch (storedTypeOf(*value)) {
        case StoredType::Int:
            return "int " + std::to_string(std::get<std::int32_t>(*value));
        case StoredType::Float:
            return "float " + describeFloat(std::get<float>(*value));
        case StoredType::Text:
            return "text " + quote(std::get<std::string>(*value));
    }
    return "missing";
}

}  // namespace longshot

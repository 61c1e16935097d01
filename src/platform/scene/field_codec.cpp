/*
 * Reads and writes the two kinds of value that have a text form of their own, references and
 * colours. The parsers take a JSON value and throw FieldError when its form is wrong, without
 * looking for the object a reference names. The writers produce the same forms, so that what is
 * saved can be loaded again.
 */
#include "platform/scene/field_codec.h"

#include <cstdio>
#include <optional>

namespace longshot {

ReferenceText ReferenceText::parse(const nlohmann::json& value) {
    if (!value.is_string()) throw FieldError("expected a reference like \"@Path/To/Object\"");
    const std::string text = value.get<std::string>();
    if (text.size() < 2 || text[0] != '@')
        throw FieldError("a reference starts with '@': \"" + text + "\"");
    const std::size_t colon = text.find(':');
    ReferenceText ref;
    // The first colon ends the path. In "@Player:Player_Controller" it is at 7, so the path is the
    // 6 characters from 1, "Player", and the class name starts at 8.
    ref.path = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (colon != std::string::npos) ref.className = text.substr(colon + 1);
    return ref;
}

std::string referenceText(const Object& object, const std::string& className) {
    std::string text = "@";
    text += object.path();
    if (!className.empty()) {
        text += ':';
        text += className;
    }
    return text;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> colorFromHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255, so the six-digit form gives an opaque colour.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Each step takes two digits after the '#': for "#FF8000", i = 0, 2, 4 give channels 0, 1, 2
    // the values 255, 128, 0. At i = 6 the loop ends, or reads alpha when there are nine
    // characters.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Color parseColor(const nlohmann::json& value) {
    if (value.is_string()) {
        if (const std::optional<Color> color = colorFromHex(value.get<std::string>()))
            return *color;
        throw FieldError("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // With three elements, alpha keeps the default of Color.
        Color color;
        std::uint8_t* channels[] = {&color.r, &color.g, &color.b, &color.a};
        for (std::size_t i = 0; i < value.size(); ++i) {
            try {
                *channels[i] = static_cast<std::uint8_t>(readInt(value[i], 0, 255));
            } catch (const FieldError&) {
                // Replaces the message of readInt by one that fits every way a channel can be
                // wrong.
                throw FieldError("colour channels are whole numbers from 0 to 255");
            }
        }
        return color;
    }
    throw FieldError("expected a colour like \"#RRGGBB\" or [r, g, b, a]");
}

nlohmann::json colorToJson(Color color) {
    // Nine characters and the terminating zero. Alpha is written even when it is 255.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

}  // namespace longshot

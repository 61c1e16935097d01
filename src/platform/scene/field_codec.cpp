#include "platform/scene/field_codec.h"

#include <cstdio>

namespace longshot {

ReferenceText ReferenceText::parse(const nlohmann::json& value) {
    if (!value.is_string()) throw FieldError("expected a reference like \"@Path/To/Object\"");
    const std::string text = value.get<std::string>();
    if (text.size() < 2 || text[0] != '@')
        throw FieldError("a reference starts with '@': \"" + text + "\"");
    const std::size_t colon = text.find(':');
    ReferenceText ref;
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

float readNumber(const nlohmann::json& value) {
    if (!value.is_number()) throw FieldError("expected a number");
    return value.get<float>();
}

Color parseColor(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        const bool six =
            text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3;
        const bool eight =
            text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
        if (!six && !eight) throw FieldError("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        Color color;
        std::uint8_t* channels[] = {&color.r, &color.g, &color.b, &color.a};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number_integer() || value[i].get<int>() < 0 ||
                value[i].get<int>() > 255)
                throw FieldError("colour channels are whole numbers from 0 to 255");
            *channels[i] = static_cast<std::uint8_t>(value[i].get<int>());
        }
        return color;
    }
    throw FieldError("expected a colour like \"#RRGGBB\" or [r, g, b, a]");
}

nlohmann::json colorToJson(Color color) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
    return text;
}

}  // namespace longshot

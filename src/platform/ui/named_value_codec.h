// Scene-file codec for small enumerations written as names ("horizontal", "middleCenter").
// An enumeration E takes part by offering `namesOf(E)` next to it, listing every value.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/field_codec.h"

namespace longshot {

template <class E>
struct NamedValueCodec {
    static std::string typeName() { return "name"; }
    static void read(const nlohmann::json& v, E& out, LoadContext&) {
        std::string choices;
        for (const auto& [name, value] : namesOf(E{})) {
            if (v.is_string() && v.get<std::string>() == name) {
                out = value;
                return;
            }
            choices += (choices.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        throw FieldError("expected one of " + choices);
    }
    static nlohmann::json write(E v) {
        for (const auto& [name, value] : namesOf(E{}))
            if (value == v) return std::string(name);
        return nullptr;
    }
};

}  // namespace longshot

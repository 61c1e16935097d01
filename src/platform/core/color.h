// Colours as 8-bit red, green, blue and alpha.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace longshot {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color&) const = default;
    glm::vec4 toVec4() const { return glm::vec4(r, g, b, a) / 255.0f; }
    // Channels outside 0 to 1 are clamped, and the added 0.5 rounds to the nearest byte: 0.5 gives
    // 127.5 + 0.5 = 128. Colours from toVec4() come back unchanged.
    static Color fromVec4(glm::vec4 v) {
        auto channel = [](float c) {
            return static_cast<std::uint8_t>(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return {channel(v.r), channel(v.g), channel(v.b), channel(v.a)};
    }
};

}  // namespace longshot

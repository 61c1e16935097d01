// The one-channel picture that holds every glyph of the font and every icon mask, so that the
// whole user interface draws from a single texture.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace longshot {

struct AtlasBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, one byte of coverage each

    AtlasBitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
    std::uint8_t* at(glm::ivec2 p) {
        return pixels.data() + static_cast<std::size_t>(p.y) * width + p.x;
    }
    std::uint8_t value(glm::ivec2 p) const {
        return pixels[static_cast<std::size_t>(p.y) * width + p.x];
    }
    // Texture coordinates of a pixel corner.
    glm::vec2 uv(glm::vec2 pixel) const { return pixel / glm::vec2(width, height); }
};

// A part of the atlas set aside for one user.
struct AtlasRegion {
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
};

}  // namespace longshot

// Rectangles on the screen, in pixels from the top-left corner with y growing downwards.
#pragma once

#include <glm/glm.hpp>

namespace longshot {

struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    ScreenRect intersect(const ScreenRect& other) const {
        const ScreenRect r{glm::max(min, other.min), glm::min(max, other.max)};
        return {r.min, glm::max(r.min, r.max)};
    }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace longshot

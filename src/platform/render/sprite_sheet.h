// The sprites images are drawn with. Shapes (rectangle, rounded, circle, ring, crosshair,
// scope mask, gradient, panel) are drawn exactly at any size by the user-interface shader;
// icons are masks painted once into the atlas from simple figures.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/atlas_bitmap.h"

namespace longshot {

// The values the user-interface shader tells apart.
enum class SpriteShape {
    Solid = 0,
    Rounded = 1,
    Circle = 2,
    Ring = 3,
    Crosshair = 4,
    ScopeMask = 5,
    Gradient = 6,
    Mask = 7,       // coverage from the atlas (icons)
    Glyph = 8,      // coverage from the atlas (text)
    Panel = 9,      // rounded box with a border and a soft shadow
    Vignette = 10,  // the colour at the edges, fading out towards the middle
};

struct SpriteLook {
    SpriteShape shape = SpriteShape::Solid;
    glm::vec2 uvMin{0.0f};  // for masks
    glm::vec2 uvMax{0.0f};
};

class SpriteSheet {
public:
    static constexpr int kCellSize = 128;  // pixels of atlas per icon, its margin included

    // Paints every icon into `region` of the atlas.
    SpriteSheet(AtlasBitmap& atlas, AtlasRegion region);

    // An unknown name draws as a plain rectangle.
    SpriteLook look(std::string_view sprite) const;

private:
    std::map<std::string, SpriteLook, std::less<>> looks_;
};

// Whether the name is one of the painted icons (not a shape).
bool isIcon(std::string_view name);

}  // namespace longshot

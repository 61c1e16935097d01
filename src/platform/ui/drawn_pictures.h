// Pictures drawn from exact shapes at any size, for what must stay sharp over a whole screen:
// a round window, with a surround of one colour outside it and a soft shade inside its edge,
// and boxes, discs and rings over it. A picture lies in the middle square of its image, in
// units of half that square's side from its centre (y up), so a window of radius 1 touches
// the square's sides. The game registers its pictures by name, as it does icons; an image
// whose sprite names one draws it (whole, unturned: fills and turns do not apply).
//
//     DrawnPicture p;
//     p.window = 0.95f;
//     p.shapes.push_back(pictureShapes::bar({-0.9f, 0}, {0.9f, 0}, 0.01f, Color{0, 0, 0, 255}));
//     registerPicture("sight", std::move(p));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"

namespace longshot {

struct PictureShape {
    enum class Kind { Box, Ring };
    Kind kind = Kind::Box;
    glm::vec2 centre{0.0f};
    glm::vec2 half{0.0f};  // a box's half width and height before it is turned
    float angle = 0.0f;    // a box's turn, degrees counter-clockwise
    float corner = 0.0f;   // a box's corner radius; half its short side makes a pill or a disc
    float radius = 0.0f;   // a ring's outer radius
    float width = 0.0f;    // a ring's band, inwards from its radius
    Color colour;
};

// Strokes thinner than this many pixels are drawn this wide, so that they never vanish on a
// small screen.
inline constexpr float kThinnestStroke = 1.25f;

namespace pictureShapes {

PictureShape box(glm::vec2 centre, glm::vec2 half, Color colour, float angle = 0.0f);
// A straight stroke from `from` to `to`, `width` across, with square ends.
PictureShape bar(glm::vec2 from, glm::vec2 to, float width, Color colour);
PictureShape disc(glm::vec2 centre, float radius, Color colour);
PictureShape ring(glm::vec2 centre, float radius, float width, Color colour);

}  // namespace pictureShapes

struct DrawnPicture {
    Color surround{0, 0, 0, 255};  // everything outside the window
    float window = 1.0f;           // the window's radius
    // The shade: the surround's colour creeping in from the window's edge over `shade`, as
    // opaque as `shadeStrength` (0..1) at the edge.
    float shade = 0.0f;
    float shadeStrength = 0.0f;
    std::vector<PictureShape> shapes;  // drawn in this order, over the window and surround
};

// Adds a picture under `name` (a later one of the same name replaces it).
void registerPicture(std::string name, DrawnPicture picture);
// The picture registered under `name`, or none.
const DrawnPicture* registeredPicture(std::string_view name);

}  // namespace longshot

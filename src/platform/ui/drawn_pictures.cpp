/*
 * Builds shapes as plain values and keeps the registered pictures in one table. Bars and discs are
 * boxes with a turn or a corner radius worked out for them, so a ring is the one shape here of
 * another kind. Registering and looking up share the table, which is made on first use.
 */
#include "platform/ui/drawn_pictures.h"

#include <cmath>
#include <functional>
#include <map>

namespace longshot {

namespace pictureShapes {

PictureShape box(glm::vec2 centre, glm::vec2 half, Color colour, float angle) {
    PictureShape shape;
    shape.centre = centre;
    shape.half = half;
    shape.angle = angle;
    shape.colour = colour;
    return shape;
}

// From (-0.9, 0) to (0.9, 0) at width 0.01 this gives centre (0, 0), half size (0.9, 0.005) and no
// turn.
PictureShape bar(glm::vec2 from, glm::vec2 to, float width, Color colour) {
    const glm::vec2 along = to - from;
    const float degrees = glm::degrees(std::atan2(along.y, along.x));
    return box((from + to) * 0.5f, {glm::length(along) * 0.5f, width * 0.5f}, colour, degrees);
}

PictureShape disc(glm::vec2 centre, float radius, Color colour) {
    PictureShape shape = box(centre, {radius, radius}, colour);
    shape.corner = radius;
    return shape;
}

PictureShape ring(glm::vec2 centre, float radius, float width, Color colour) {
    PictureShape shape;
    shape.kind = PictureShape::Kind::Ring;
    shape.centre = centre;
    shape.radius = radius;
    shape.width = width;
    shape.colour = colour;
    return shape;
}

}  // namespace pictureShapes

namespace {

std::map<std::string, DrawnPicture, std::less<>>& pictures() {
    static std::map<std::string, DrawnPicture, std::less<>> table;
    return table;
}

}  // namespace

void registerPicture(std::string name, DrawnPicture picture) {
    pictures()[std::move(name)] = std::move(picture);
}

// The pointer stays good while other names are added; registering this name again changes the
// picture it points to.
const DrawnPicture* registeredPicture(std::string_view name) {
    const auto it = pictures().find(name);
    return it == pictures().end() ? nullptr : &it->second;
}

}  // namespace longshot

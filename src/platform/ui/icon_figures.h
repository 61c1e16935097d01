// Icons drawn from simple figures: the tests a point of the icon's square ([-1, 1] on both
// axes, y up) makes to tell whether it is painted. The runtime draws its own icons (arrows,
// close, lock, pause, ...) with them; the game registers icons of its own the same way, before
// the renderer paints its atlas.
//
//     registerIcon("coin", [](glm::vec2 p) { return figures::circle(p, {0, 0}, 0.9f); });
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace longshot {

using IconFigure = std::function<bool(glm::vec2 p)>;

namespace figures {

bool circle(glm::vec2 p, glm::vec2 centre, float radius);
bool ring(glm::vec2 p, glm::vec2 centre, float radius, float thickness);
bool box(glm::vec2 p, glm::vec2 centre, glm::vec2 half);
bool stroke(glm::vec2 p, glm::vec2 a, glm::vec2 b, float thickness);
bool polyline(glm::vec2 p, std::initializer_list<glm::vec2> points, float thickness);
// Even-odd rule.
bool polygon(glm::vec2 p, std::span<const glm::vec2> corners);
bool polygon(glm::vec2 p, std::initializer_list<glm::vec2> corners);
// A five-pointed star, one point up.
bool star(glm::vec2 p);

}  // namespace figures

// Adds an icon under `name` (a later one of the same name replaces it).
void registerIcon(std::string name, IconFigure figure);
// The icons registered so far, by name.
const std::map<std::string, IconFigure, std::less<>>& registeredIcons();

}  // namespace longshot

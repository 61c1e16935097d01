// What the mission's marks over the scene share: where the player's view shows a point of the
// scene (on the screen or, while the scope's picture is up, within its round window), and a
// widget anchored there, so that it is the same size on the screen at every zoom.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"

namespace longshot {

// The interface's screen in pixels; a 1280 x 720 screen in a world without an interface.
glm::vec2 interfaceScreenOf(const World& world);

// The point of a `screen` (pixels, y down) where `view` shows `point`: none behind the view,
// off the screen or, while `scoped`, outside the scope's window, whose radius is `scopeShare`
// of half the screen's height.
std::optional<glm::vec2> seenOnScreen(const Camera& view, glm::vec3 point, glm::vec2 screen,
                                      bool scoped, float scopeShare);

// Anchors the widget at `point` of the screen, where its own pivot, position and size place it
// from there; a move tells the interface to lay out again.
void anchorAt(Object& widget, glm::vec2 point, glm::vec2 screen);

}  // namespace longshot

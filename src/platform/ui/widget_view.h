// What the renderer draws for one widget this frame, and what taps are tested against.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/ui/screen_rect.h"

namespace longshot {

class Canvas;
class Image;
class Label;
class Object;
class TouchTarget;

// An offset on the screen turned by `degrees`, counter-clockwise as the player sees it on a
// screen whose y grows downwards (as the quads are turned when drawn): children of a turned
// widget turn with it about its pivot.
glm::vec2 turned(glm::vec2 offset, float degrees);

struct WidgetView {
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    int parent = -1;                 // index of the view of the parent; -1 for a canvas
    ScreenRect rect;                 // in screen pixels, before rotation
    glm::vec2 pivot{0.0f};           // the screen point the rotation turns about
    glm::vec2 pixelsPerUnit{1.0f};   // canvas scale times the scales above: font sizes, lines
    float textScale = 1.0f;          // the player's text size (text_scale.h)
    float rotation = 0.0f;           // degrees, counter-clockwise as the player sees it
    float alpha = 1.0f;              // the fades of the pop-ups at and above it; multiplies colours
    std::optional<ScreenRect> clip;  // drawing and touches are kept inside it (scroll strips)
    Color tint;                      // multiplies `image`'s colour (pressed or disabled buttons)
    Color targetTint;                // the tint of `target` that `tint` was last taken with
    const Image* image = nullptr;    // switched-on image of the object, if any
    const Label* label = nullptr;    // switched-on label of the object, if any
    TouchTarget* target = nullptr;   // switched-on touch target of the object, if any
    bool catchesTouches = false;

    // Where a point of the unturned `rect` is drawn: turned by `rotation` about `pivot`.
    glm::vec2 drawnAt(glm::vec2 point) const;

    // Whether a touch at `point` lands on this widget.
    bool hit(glm::vec2 point) const {
        return rect.contains(point) && (!clip || clip->contains(point));
    }
};

// Lays out one canvas for a screen of `screenSize` pixels and appends its shown widgets in
// draw order, the canvas's own object first, their labels to be set `textScale` times larger
// where they fit. Targets place their parts on the way.
void layoutCanvas(Canvas& canvas, glm::vec2 screenSize, std::vector<WidgetView>& out,
                  float textScale = 1.0f);

// What refreshTints keeps between frames of one layout: which views have targets, and whether
// the tints stand as a refresh takes them. A new layout starts it afresh.
struct TintRefresh {
    std::vector<std::size_t> targets;
    bool standing = false;
};

// Takes the tints of laid-out views again from their targets as they are now (a button held
// down, or one that code made not interactable), as the layout would; once they stand so,
// again only when a target's tint changed.
void refreshTints(std::vector<WidgetView>& views, TintRefresh& refresh);

}  // namespace longshot

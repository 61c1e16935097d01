// Tracks of sliders and scroll bars: where a point lies along a widget, and placing a part
// (fill, handle) along it by its anchors.
#pragma once

#include <glm/glm.hpp>

#include "platform/ui/screen_rect.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

struct Track {
    bool vertical = false;
    bool fromBottom = false;      // a vertical track that starts at its bottom edge
    float handleFraction = 0.0f;  // of the track's length taken by a handle of its own size

    // 0 at the start of the track, 1 at its end, clamped.
    float fractionAt(const ScreenRect& rect, glm::vec2 point) const;
    // The point on the track's middle line at `fraction`.
    glm::vec2 pointAt(const ScreenRect& rect, float fraction) const;
    // Sets the part's anchors along the track to span `from`..`to`.
    void place(WidgetRect& part, float from, float to) const;
};

}  // namespace longshot

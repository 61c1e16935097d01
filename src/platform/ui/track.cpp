// Track geometry for sliders and scroll bars.
#include "platform/ui/track.h"

#include <algorithm>

namespace longshot {

namespace {

// The track's start and length along its axis, the handle's own part taken away.
struct Span {
    // In screen pixels. The length is 0 when the handle fills the track.
    float start, length;
};

// Half a handle is taken off each end, because the handle's centre cannot get closer to the edge.
// A bar from 0 to 200 with handle fraction 0.2 starts at 20 and is 160 long, so a touch at 60
// gives 0.25.
Span spanOf(const Track& track, const ScreenRect& rect) {
    const int axis = track.vertical ? 1 : 0;
    const float full = rect.size()[axis];
    const float handle = full * std::clamp(track.handleFraction, 0.0f, 1.0f);
    return {rect.min[axis] + handle * 0.5f, full - handle};
}

}  // namespace

float Track::fractionAt(const ScreenRect& rect, glm::vec2 point) const {
    const Span span = spanOf(*this, rect);
    // Avoids dividing by zero when there is no room to move.
    if (span.length <= 0.0f) return 0.0f;
    float t = std::clamp((point[vertical ? 1 : 0] - span.start) / span.length, 0.0f, 1.0f);
    return vertical && fromBottom ? 1.0f - t : t;
}

glm::vec2 Track::pointAt(const ScreenRect& rect, float fraction) const {
    const Span span = spanOf(*this, rect);
    float t = std::clamp(fraction, 0.0f, 1.0f);
    if (vertical && fromBottom) t = 1.0f - t;
    glm::vec2 point = rect.centre();
    point[vertical ? 1 : 0] = span.start + t * span.length;
    return point;
}

void Track::place(WidgetRect& part, float from, float to) const {
    if (!vertical) {
        part.anchorMin.x = from;
        part.anchorMax.x = to;
    } else if (fromBottom) {
        // Anchors count from the top, so the ends swap: 0 to 0.25 from the bottom becomes 0.75 to
        // 1.
        part.anchorMin.y = 1.0f - to;
        part.anchorMax.y = 1.0f - from;
    } else {
        part.anchorMin.y = from;
        part.anchorMax.y = to;
    }
}

}  // namespace longshot

// Scroll bars and strips: positions, dragging and sliding the content.
#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace longshot {

namespace {

// NaN becomes 0, since std::clamp would hand it back and it never equals value_, so setValue would
// count a change at every call. -3 gives 0 and 1.4 gives 1.
float clampPosition(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void ScrollBar::setValue(float value) {
    value = clampPosition(value);
    if (value == value_) return;
    value_ = value;
    noteChange();
    // An onChange operation that sets the value again ends here: the new position is kept and
    // noted, but the operations are not called a second time.
    if (notifying_) return;
    notifying_ = true;
    invokeAll(onChange, value_);
    notifying_ = false;
}

void ScrollBar::follow(const TouchContext& touch) {
    if (interactable) setValue(track().fractionAt(touch.rect, touch.position));
}

// The handle's travel is what its own length leaves over, so it stays within the bar: with
// handleSize 0.2, value 0.5 spans 0.4 to 0.6 and value 1 spans 0.8 to 1.
void ScrollBar::arrange(glm::vec2) {
    if (!handleRect) return;
    const float size = std::clamp(handleSize, 0.0f, 1.0f);
    const float start = value_ * (1.0f - size);
    track().place(*handleRect, start, start + size);
}

void ScrollBar::describe(ClassTable<ScrollBar>& t) {
    t.field("interactable", &ScrollBar::interactable);
    t.field("handleSize", &ScrollBar::handleSize);
    t.field("vertical", &ScrollBar::vertical);
    t.field("handleRect", &ScrollBar::handleRect);
    t.field("onChange", &ScrollBar::onChange);
    t.property("value", &ScrollBar::value, &ScrollBar::setValue);
}

float ScrollStrip::value() const {
    return scrollBar ? scrollBar->value() : value_;
}

void ScrollStrip::setValue(float value) {
    value = clampPosition(value);
    if (scrollBar) {
        // The bar does its own comparing and noting of changes; value_ here serves only a strip
        // without a bar.
        scrollBar->setValue(value);
    } else if (value != value_) {
        value_ = value;
        noteChange();
    }
}

// touchMoved measures the whole drag from this position, so no error builds up from frame to
// frame.
void ScrollStrip::touchBegan(const TouchContext&) {
    valueAtTouch_ = value();
}

void ScrollStrip::touchMoved(const TouchContext& touch) {
    // overflow_ comes from the last arrange; at 0 the content fits, and the division below would
    // be by zero.
    if (!interactable || overflow_ <= 0.0f) return;
    const int axis = horizontal ? 0 : 1;
    const float moved = (touch.position[axis] - touch.start[axis]) / touch.pixelsPerUnit[axis];
    // The content follows the finger, so dragging towards the start shows what lies further on.
    setValue(valueAtTouch_ - moved / overflow_);
}

void ScrollStrip::arrange(glm::vec2 size) {
    if (!content) return;
    const int axis = horizontal ? 0 : 1;
    WidgetRect& c = *content;
    // The share of the strip the anchors span, plus the content's own size: in a strip of 200,
    // anchors 0 to 1 and size 300 make 500, so overflow_ is 300.
    const float contentLength = (c.anchorMax[axis] - c.anchorMin[axis]) * size[axis] + c.size[axis];
    overflow_ = std::max(0.0f, contentLength - size[axis]);
    // Taken once, before the first slide. Reading it again later would add each slide to the one
    // before.
    if (!contentStart_) contentStart_ = c.position[axis];
    c.position[axis] = *contentStart_ - value() * overflow_;
}

void ScrollStrip::describe(ClassTable<ScrollStrip>& t) {
    t.field("interactable", &ScrollStrip::interactable);
    t.field("content", &ScrollStrip::content);
    t.field("scrollBar", &ScrollStrip::scrollBar);
    t.field("horizontal", &ScrollStrip::horizontal);
    t.field("clips", &ScrollStrip::clips);
    t.property("value", &ScrollStrip::value, &ScrollStrip::setValue);
}

}  // namespace longshot

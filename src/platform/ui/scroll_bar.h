// Scroll bars and scroll strips. A scroll bar holds a position from 0 (the start: left, or
// top when vertical) to 1 (the end); dragging it moves its handle. A scroll strip is a
// viewport whose content slides with the position of its bar, and which the player can also
// drag directly; what lies outside the viewport is clipped.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/touch_target.h"
#include "platform/ui/track.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

class ScrollBar : public TouchTarget {
public:
    float handleSize = 0.2f;  // fraction of the bar's length
    bool vertical = false;
    Ref<WidgetRect> handleRect;
    std::vector<OperationBinding> onChange;  // with the new position as a number

    float value() const { return value_; }
    void setValue(float value);
    Track track() const { return {vertical, false, handleSize}; }

    void touchBegan(const TouchContext& touch) override { follow(touch); }
    void touchMoved(const TouchContext& touch) override { follow(touch); }
    void touchEnded(const TouchContext& touch) override { follow(touch); }
    void arrange(glm::vec2 size) override;

    static void describe(ClassTable<ScrollBar>& t);

private:
    void follow(const TouchContext& touch);

    float value_ = 0.0f;
    bool notifying_ = false;
};

class ScrollStrip : public TouchTarget {
public:
    Ref<WidgetRect> content;   // a child, longer than the strip along its axis
    Ref<ScrollBar> scrollBar;  // holds the position when set
    bool horizontal = true;
    bool clips = true;

    // 0: the content's start is at the strip's start; 1: its end at the strip's end.
    float value() const;
    void setValue(float value);

    void touchBegan(const TouchContext& touch) override;
    void touchMoved(const TouchContext& touch) override;
    void touchEnded(const TouchContext& touch) override { touchMoved(touch); }
    void arrange(glm::vec2 size) override;

    static void describe(ClassTable<ScrollStrip>& t);

private:
    float value_ = 0.0f;
    float valueAtTouch_ = 0.0f;
    float overflow_ = 0.0f;              // canvas units of content beyond the strip
    std::optional<float> contentStart_;  // the content's position at 0, as the scene placed it
};

}  // namespace longshot

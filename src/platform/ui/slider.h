// Sliders: a value between a minimum and a maximum, set by dragging along the slider
// (left to right, or bottom to top when vertical). Its fill and handle parts follow the value.
#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/touch_target.h"
#include "platform/ui/track.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

class Slider : public TouchTarget {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<WidgetRect> fillRect;    // stretched from the start to the value
    Ref<WidgetRect> handleRect;  // centred on the value
    // Called whenever the value changes (from a drag or from code), with the new value.
    std::vector<OperationBinding> onChange;
    // Called when a touch that dragged the slider is lifted.
    std::vector<OperationBinding> onRelease;

    float value() const { return constrain(value_); }
    void setValue(float value);
    // The value as the slider would hold it: within its range, whole when asked.
    float constrain(float value) const;
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    Track track() const { return {vertical, true, 0.0f}; }

    void touchBegan(const TouchContext& touch) override { follow(touch); }
    void touchMoved(const TouchContext& touch) override { follow(touch); }
    void touchEnded(const TouchContext& touch) override;
    void arrange(glm::vec2 size) override;

    static void describe(ClassTable<Slider>& t);

private:
    void follow(const TouchContext& touch);

    float value_ = 0.0f;
    bool notifying_ = false;
};

}  // namespace longshot

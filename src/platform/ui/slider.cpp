// Sliders: the value's rules, dragging and parts.
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace longshot {

float Slider::constrain(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    const float before = this->value();
    // Kept as given and constrained when read, so that a scene file may list the value before
    // the range.
    value_ = value;
    const float after = this->value();
    if (after != before) noteChange();
    // A bound operation that sets the value again does not call itself round and round.
    if (after == before || notifying_) return;
    notifying_ = true;
    invokeAll(onChange, after);
    notifying_ = false;
}

float Slider::normalizedValue() const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    return high > low ? (value() - low) / (high - low) : 0.0f;
}

void Slider::follow(const TouchContext& touch) {
    if (!interactable) return;
    const float t = track().fractionAt(touch.rect, touch.position);
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    setValue(low + t * (high - low));
}

void Slider::touchEnded(const TouchContext& touch) {
    if (!interactable) return;
    follow(touch);
    invokeAll(onRelease, value());
}

void Slider::arrange(glm::vec2) {
    const float t = normalizedValue();
    if (fillRect) track().place(*fillRect, 0.0f, t);
    if (handleRect) track().place(*handleRect, t, t);
}

void Slider::describe(ClassTable<Slider>& t) {
    t.field("interactable", &Slider::interactable);
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("vertical", &Slider::vertical);
    t.property("value", &Slider::value, &Slider::setValue);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("onChange", &Slider::onChange);
    t.field("onRelease", &Slider::onRelease);
}

}  // namespace longshot

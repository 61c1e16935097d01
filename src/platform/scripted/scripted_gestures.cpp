// Scenario gestures: tap, slider, drag and key.
#include "platform/scripted/scripted_gestures.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/input/input_system.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/slider.h"

namespace longshot {

// Each gesture asks this first, because touches put into input_ have no effect unless the world's
// InputSystem reads from it. Here and below, empty text means success.
std::string ScriptedGestures::checkSource() const {
    const InputSystem* input = world_.system<InputSystem>();
    if (!input || input->source() != &input_) return "the input does not come from the script";
    return {};
}

// The count comes from the input_ call that sets up the gesture, so the gesture has played out
// when the method returns.
void ScriptedGestures::run(int frames) {
    for (int i = 0; i < frames; ++i) world_.frame(frameSeconds_);
}

// The rect is written only on success, but object may already be set when the widget turns out not
// to be shown.
std::string ScriptedGestures::locate(std::string_view path, Object*& object, ScreenRect& rect) {
    object = world_.scene().find(path);
    if (!object) return "no object " + std::string(path);
    const auto found = ui_.screenRectOf(*object);
    if (!found) return std::string(path) + " is not a shown widget on a canvas";
    rect = *found;
    return {};
}

std::string ScriptedGestures::tap(std::string_view path) {
    if (std::string error = checkSource(); !error.empty()) return error;
    Object* object = nullptr;
    ScreenRect rect;
    if (std::string error = locate(path, object, rect); !error.empty()) return error;
    run(input_.tap(rect.centre()));
    return {};
}

std::string ScriptedGestures::slider(std::string_view path, float value) {
    if (std::string error = checkSource(); !error.empty()) return error;
    Object* object = nullptr;
    ScreenRect rect;
    if (std::string error = locate(path, object, rect); !error.empty()) return error;
    Slider* slider = object->get<Slider>();
    if (!slider) return std::string(path) + " has no Slider";
    const float low = std::min(slider->minValue, slider->maxValue);
    const float high = std::max(slider->minValue, slider->maxValue);
    // The constrained value is both the target and what the result is compared with, so a request
    // the slider adjusts is not an error.
    const float wanted = slider->constrain(value);
    // On a range of 0 to 20, 12 becomes 0.6 of the track; an empty range gives 0 instead of
    // dividing by zero.
    const float to = high > low ? (wanted - low) / (high - low) : 0.0f;
    const glm::vec2 from = slider->track().pointAt(rect, slider->normalizedValue());
    // The drag takes an offset from its starting point, so the current handle position is
    // subtracted from the target.
    run(input_.drag(from, slider->track().pointAt(rect, to) - from, 1));
    // The tolerance grows with the range but never drops below 1e-4: a range of 20 allows 0.002.
    if (std::abs(slider->value() - wanted) > 1e-4f * std::max(1.0f, high - low))
        return std::string(path) + " did not take the value (it holds " +
               std::to_string(slider->value()) + ")";
    return {};
}

std::string ScriptedGestures::drag(std::string_view controlName, glm::vec2 by, int frames) {
    if (std::string error = checkSource(); !error.empty()) return error;
    // Looked up by control name, not by object path as in tap and slider.
    DragControl* control = TouchControls::find(world_, controlName);
    if (!control) return "no shown drag control \"" + std::string(controlName) + "\"";
    const auto rect = ui_.screenRectOf(control->object());
    if (!rect) return "drag control \"" + std::string(controlName) + "\" is not on a canvas";
    if (frames < 1) return "a drag takes at least one frame";
    run(input_.drag(rect->centre(), by, frames));
    return {};
}

std::string ScriptedGestures::key(std::string_view keyName) {
    if (std::string error = checkSource(); !error.empty()) return error;
    const auto key = keyFromName(keyName);
    if (!key) return "no key \"" + std::string(keyName) + "\"";
    run(input_.pressKey(*key));
    return {};
}

}  // namespace longshot

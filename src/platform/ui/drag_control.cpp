// Drag controls: movement of the touches that hold them, and the look-ups by name.
#include "platform/ui/drag_control.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace longshot {

// The match is exact, so "horizontal" in lower case reads 0.
float DragControl::axis(std::string_view name) const {
    if (name == "Horizontal") return horizontal();
    if (name == "Vertical") return vertical();
    return 0.0f;
}

namespace {

// Both ends are left out: at 0 the reference's tangent would be a zero divisor, and towards 180
// the half angle nears 90, where the tangent has no bound.
bool isFieldOfView(float degrees) {
    return degrees > 0.0f && degrees < 180.0f;
}

}  // namespace

// The zoom factor stays 1 unless both angles are usable. With a reference of 60 degrees, a view of
// 30 gives tan 15 / tan 30, about 0.46, so the default 0.02 per unit becomes about 0.0093.
float DragControl::axisPerUnitAt(float fieldOfView) const {
    float zoom = 1.0f;
    // A point near the middle of the screen moves by the turn over the tangent of the half
    // field of view: the same turn sweeps it 12 times as far at 5 degrees as at 57.
    if (isFieldOfView(referenceFieldOfView) && isFieldOfView(fieldOfView))
        zoom = std::tan(glm::radians(fieldOfView) / 2.0f) /
               std::tan(glm::radians(referenceFieldOfView) / 2.0f);
    return axisPerUnit * sensitivity * zoom;
}

// The result points into `touches_`, so it holds only until that vector next grows or shrinks.
DragControl::HeldTouch* DragControl::held(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const HeldTouch& touch) { return touch.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void DragControl::touchBegan(const TouchContext& touch) {
    // A repeated start of the same touch keeps its entry, and with it the `moved` mark.
    if (!held(touch.touchId)) touches_.push_back({touch.touchId, false});
}

// Movement adds up over the touches and calls until clearMovement, so two fingers count together.
// A delta of (30, -12) pixels at 2 pixels per unit adds (15, 6).
void DragControl::touchMoved(const TouchContext& touch) {
    HeldTouch* holding = held(touch.touchId);
    // Leaving here also skips the `moved` mark, so a drag made wholly while not interactable calls
    // nothing when it ends.
    if (!holding || !interactable) return;
    // Screens count y downwards; the axis counts up.
    movement_ += glm::vec2(touch.delta.x, -touch.delta.y) / touch.pixelsPerUnit;
    if (touch.delta != glm::vec2(0.0f)) holding->moved = true;
}

void DragControl::touchEnded(const TouchContext& touch) {
    // The last delta has to be counted before the touch is erased, since touchMoved ignores a
    // touch that is not held.
    touchMoved(touch);
    HeldTouch* holding = held(touch.touchId);
    if (!holding) return;
    // Copied out because the erase below invalidates `holding`.
    const bool dragged = holding->moved;
    std::erase_if(touches_, [&](const HeldTouch& t) { return t.id == touch.touchId; });
    if (dragged && interactable) invokeAll(onDragEnd);
}

void DragControl::onAttach() {
    if (UiSystem* ui = world().system<UiSystem>()) ui->addDragControl(*this);
}

void DragControl::onDetach() {
    if (UiSystem* ui = world().system<UiSystem>()) ui->removeDragControl(*this);
}

// The view's field of view is not a scene field: it stays 0, which gives a zoom of 1, until code
// calls setFieldOfView.
void DragControl::describe(ClassTable<DragControl>& t) {
    t.field("interactable", &DragControl::interactable);
    t.field("controlName", &DragControl::controlName);
    t.field("sensitivity", &DragControl::sensitivity);
    t.field("axisPerUnit", &DragControl::axisPerUnit);
    t.field("referenceFieldOfView", &DragControl::referenceFieldOfView);
    t.field("onDragEnd", &DragControl::onDragEnd);
}

DragControl* TouchControls::find(const World& world, std::string_view controlName) {
    const UiSystem* ui = world.system<UiSystem>();
    return ui ? ui->dragControl(controlName) : nullptr;
}

float TouchControls::axis(const World& world, std::string_view controlName,
                          std::string_view axisName) {
    const DragControl* control = find(world, controlName);
    return control ? control->axis(axisName) : 0.0f;
}

void TouchControls::setSensitivity(const World& world, std::string_view controlName, float value) {
    if (DragControl* control = find(world, controlName)) control->setSensitivity(value);
}

void TouchControls::setFieldOfView(const World& world, std::string_view controlName,
                                   float degrees) {
    if (DragControl* control = find(world, controlName)) control->setFieldOfView(degrees);
}

}  // namespace longshot

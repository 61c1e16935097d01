// Buttons: a tap (touch down and up on the button) calls the operations bound in the scene.
#pragma once

#include <vector>

#include "platform/scene/class_table.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/touch_target.h"

namespace longshot {

class Button : public TouchTarget {
public:
    std::vector<OperationBinding> onTap;
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{200, 200, 200, 128};
    float pressedScale = 0.93f;  // drawn at this size while held down

    bool pressed() const { return pressed_; }
    // Calls the bound operations, as a tap does.
    void tap() const { invokeAll(onTap); }

    void touchBegan(const TouchContext&) override { pressed_ = true; }
    void touchMoved(const TouchContext& touch) override { pressed_ = touch.over; }
    void touchEnded(const TouchContext& touch) override;
    void touchCancelled() override { pressed_ = false; }
    bool yieldsDragToStrip() const override { return true; }
    Color tint() const override;
    float drawScale() const override { return pressed_ && interactable ? pressedScale : 1.0f; }

    static void describe(ClassTable<Button>& t);

private:
    bool pressed_ = false;
};

}  // namespace longshot

// Buttons: taps, tints and fields.
#include "platform/ui/button.h"

namespace longshot {

// The press is cleared before tap(), so bound operations see the button released. Lifting the
// finger elsewhere, or over a button disabled meanwhile, taps nothing.
void Button::touchEnded(const TouchContext& touch) {
    pressed_ = false;
    if (touch.over && interactable) tap();
}

// Disabled wins over pressed.
Color Button::tint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : Color{};
}

void Button::describe(ClassTable<Button>& t) {
    t.field("interactable", &Button::interactable);
    t.field("onTap", &Button::onTap);
    t.field("pressedTint", &Button::pressedTint);
    t.field("disabledTint", &Button::disabledTint);
    t.field("pressedScale", &Button::pressedScale);
}

}  // namespace longshot

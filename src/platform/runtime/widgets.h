// The user interface a behaviour works with: labels and their texts, images and their fills,
// buttons, sliders, scroll bars and strips, pop-up panels, the touch-controls kit (named drag
// controls and their axes), icons drawn from figures and pictures drawn from shapes, text fields
// and the keys of on-screen keyboards, short notices, the card shown while the screen stands
// upright, the player's text size, the operations scene files bind to widgets, and the
// interface's own screen size.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/drawn_pictures.h"
#include "platform/ui/icon_figures.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/notice.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/portrait_card.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_scale.h"
#include "platform/ui/ui_system.h"

namespace longshot {

// Writes a label's text; a label the scene does not have is left alone, as a missing object
// is by `setShown`.
inline void setText(const Ref<Label>& label, std::string_view text) {
    // Screens write the same texts on every frame: only a new one is copied in.
    if (label && label->text != text) label->text = std::string(text);
}

// A named drag control's axis, "Horizontal" or "Vertical", this frame; 0 without the control.
inline float touchAxis(const World& world, std::string_view control, std::string_view axis) {
    return TouchControls::axis(world, control, axis);
}

// The user interface, for its screen size; null in a world without one.
inline const UiSystem* uiOf(const World& world) {
    return world.system<UiSystem>();
}

}  // namespace longshot

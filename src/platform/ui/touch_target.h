// Touch targets: the widgets a touch can be given to (buttons, sliders, scroll bars, text
// fields, drag controls, scroll strips). The user-interface system hands every touch to the
// target it began on and keeps it there until the touch ends.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/ui/screen_rect.h"

namespace longshot {

class TextField;

// What a target learns of the touch it holds, each frame the touch changes.
struct TouchContext {
    int touchId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // pixels since the previous frame
    glm::vec2 start{0.0f};          // where the touch began
    ScreenRect rect;                // the target's rectangle on the screen this frame
    glm::vec2 pixelsPerUnit{1.0f};  // at the target, for movements in canvas units
    bool over = false;              // the target is still the one under the touch
};

class TouchTarget : public Component {
public:
    // A target that is not interactable takes the touches that reach it and ignores them.
    bool interactable = true;

    virtual void touchBegan(const TouchContext&) {}
    virtual void touchMoved(const TouchContext&) {}
    virtual void touchEnded(const TouchContext&) {}
    // The touch was taken away (a scroll strip took over the drag, or the target was hidden).
    virtual void touchCancelled() {}

    // Whether a drag that starts on this target scrolls the strip around it instead.
    virtual bool yieldsDragToStrip() const { return false; }
    // The text field this target types into (a text field itself, or a key of an on-screen
    // keyboard): touching it leaves that field's edit going. Null for every other target.
    virtual TextField* typesInto() { return nullptr; }
    // Places the target's own parts (handle, fill, content) before its children are laid out;
    // `size` is its rectangle in canvas units.
    virtual void arrange(glm::vec2 /*size*/) {}
    // The target and its children are drawn at this scale about its pivot (a pressed button
    // sinks a little).
    virtual float drawScale() const { return 1.0f; }
    // Whether moving a touch on it can change what the interface lays out (a slider's handle,
    // a pressed button's size, a strip's scroll); a control that only reports the drag's
    // movement changes nothing there, and the interface is not laid out again for it.
    virtual bool movesWidgetsWhenDragged() const { return true; }
    // Multiplies the colour of the image on the target's own object.
    virtual Color tint() const { return {}; }
};

}  // namespace longshot

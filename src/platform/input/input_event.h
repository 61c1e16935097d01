// What an input source reports each frame: key changes, finger and mouse steps, typed text.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/key.h"

namespace longshot {

// Screen positions are pixels from the top-left corner, y growing downwards.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        TouchDown,  // a finger, by id
        TouchMove,
        TouchUp,
        PointerDown,  // the mouse button; the mouse acts as one more touch while it is held
        PointerMove,
        PointerUp,
        Text,       // typed characters, UTF-8
        FocusLost,  // the window stopped being the one the player uses (another app came up)
    };
    Kind kind = Kind::PointerMove;
    Key key = Key::A;
    int touchId = 0;
    glm::vec2 position{0.0f};
    std::string text;

    static InputEvent keyDown(Key key) { return {Kind::KeyDown, key, 0, {}, {}}; }
    static InputEvent keyUp(Key key) { return {Kind::KeyUp, key, 0, {}, {}}; }
    static InputEvent focusLost() { return {Kind::FocusLost, Key::A, 0, {}, {}}; }
    static InputEvent touchDown(int id, glm::vec2 at) {
        return {Kind::TouchDown, Key::A, id, at, {}};
    }
    static InputEvent touchMove(int id, glm::vec2 to) {
        return {Kind::TouchMove, Key::A, id, to, {}};
    }
    static InputEvent touchUp(int id, glm::vec2 at) { return {Kind::TouchUp, Key::A, id, at, {}}; }
    static InputEvent pointerDown(glm::vec2 at) { return {Kind::PointerDown, Key::A, 0, at, {}}; }
    static InputEvent pointerMove(glm::vec2 to) { return {Kind::PointerMove, Key::A, 0, to, {}}; }
    static InputEvent pointerUp(glm::vec2 at) { return {Kind::PointerUp, Key::A, 0, at, {}}; }
    static InputEvent typed(std::string text) {
        return {Kind::Text, Key::A, 0, {}, std::move(text)};
    }
};

// The id of the touch the mouse makes while its button is held.
constexpr int kMouseTouchId = -1;

// A device (the window's SDL2 events) or a script. Asked once per frame for what happened since.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void collect(std::vector<InputEvent>& events) = 0;
};

}  // namespace longshot

// The input of one frame: keys held, pressed and released, touches with their phases, the
// pointer and typed text. Built from the frame's events on top of the previous frame.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input_event.h"
#include "platform/input/key.h"

namespace longshot {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the previous frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    bool keyDown(Key key) const { return down_[index(key)]; }
    bool keyPressed(Key key) const { return pressed_[index(key)]; }  // went down this frame
    bool keyReleased(Key key) const { return released_[index(key)]; }
    // By name ("A", "Space", "Escape"); an unknown name is never down.
    bool keyDown(std::string_view name) const;

    // Touches on the screen this frame, oldest first; an ended touch shows for one frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int id) const;
    // Where the mouse or the latest finger is.
    glm::vec2 pointer() const { return pointer_; }
    const std::string& typedText() const { return text_; }
    // The window lost the focus this frame.
    bool focusLost() const { return focusLost_; }

    // Moves on to the next frame and applies its events. A touch's first frame carries only
    // its beginning: a move or lift in that same frame is applied in the next one, so every
    // touch is seen to begin and to end.
    void advance(const std::vector<InputEvent>& events);

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    // False when the event has to wait for the next frame.
    bool apply(const InputEvent& event);
    Touch* findTouch(int id);

    std::bitset<kKeyCount> down_, pressed_, released_;
    bool focusLost_ = false;
    std::vector<Touch> touches_;
    std::vector<int> begunThisFrame_;
    std::vector<InputEvent> deferred_;
    glm::vec2 pointer_{0.0f};
    std::string text_;
};

}  // namespace longshot

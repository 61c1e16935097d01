// A scripted input source for tests and scenarios: key presses, taps and drags queued for the
// coming frames, delivered one frame's worth at a time.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/input_event.h"

namespace longshot {

class ScriptedInput : public InputSource {
public:
    // Queues an event for the frame `framesAhead` frames after the next one (0: the next frame).
    void at(int framesAhead, InputEvent event);

    // Each gesture starts in the next frame and returns how many frames it takes.
    // The key is down for one frame and up in the following one.
    int pressKey(Key key);
    // A new touch goes down at `position` and is lifted in the following frame.
    int tap(glm::vec2 position);
    // A new touch goes down at `from`, moves by `by` in `frames` equal steps (one a frame,
    // at least one) and is lifted in the frame after the last step.
    int drag(glm::vec2 from, glm::vec2 by, int frames);
    int type(std::string text);

    // Frames until everything queued has been delivered.
    int framesQueued() const { return static_cast<int>(frames_.size()); }
    int newTouchId() { return nextTouchId_++; }

    void collect(std::vector<InputEvent>& events) override;

private:
    std::deque<std::vector<InputEvent>> frames_;
    int nextTouchId_ = 1;
};

}  // namespace longshot

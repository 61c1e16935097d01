// Queued gestures, frame by frame.
#include "platform/input/scripted_input.h"

#include <algorithm>

namespace longshot {

// Frame 0 is the front of the queue. Queuing 2 frames ahead on an empty queue makes three lists,
// the first two empty, so the event waits two frames; a negative offset counts as 0.
void ScriptedInput::at(int framesAhead, InputEvent event) {
    framesAhead = std::max(0, framesAhead);
    if (static_cast<int>(frames_.size()) <= framesAhead) frames_.resize(framesAhead + 1);
    frames_[framesAhead].push_back(std::move(event));
}

int ScriptedInput::pressKey(Key key) {
    at(0, InputEvent::keyDown(key));
    at(1, InputEvent::keyUp(key));
    return 2;
}

int ScriptedInput::tap(glm::vec2 position) {
    const int id = newTouchId();
    at(0, InputEvent::touchDown(id, position));
    at(1, InputEvent::touchUp(id, position));
    return 2;
}

// With 4 frames the touch goes down at 0, moves a quarter of the way at each of 1 to 4, and lifts
// at 5, so 6 is returned.
int ScriptedInput::drag(glm::vec2 from, glm::vec2 by, int frames) {
    frames = std::max(1, frames);
    const int id = newTouchId();
    at(0, InputEvent::touchDown(id, from));
    for (int step = 1; step <= frames; ++step)
        at(step, InputEvent::touchMove(id, from + by * (static_cast<float>(step) / frames)));
    at(frames + 1, InputEvent::touchUp(id, from + by));
    return frames + 2;
}

int ScriptedInput::type(std::string text) {
    at(0, InputEvent::typed(std::move(text)));
    return 1;
}

// Each call uses up one queued frame, even an empty one.
void ScriptedInput::collect(std::vector<InputEvent>& events) {
    if (frames_.empty()) return;
    for (InputEvent& event : frames_.front()) events.push_back(std::move(event));
    frames_.pop_front();
}

}  // namespace longshot

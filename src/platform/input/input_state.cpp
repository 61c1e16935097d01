// Turning a frame's input events into the frame's input state.
#include "platform/input/input_state.h"

#include <algorithm>
#include <optional>

namespace longshot {

namespace {

// The touch an event belongs to; mouse events belong to the mouse's touch.
std::optional<int> touchIdOf(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            return event.touchId;
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            return kMouseTouchId;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool InputState::keyDown(std::string_view name) const {
    const auto key = keyFromName(name);
    return key && keyDown(*key);
}

const Touch* InputState::touch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

// The list is not const in this method, so the cast only saves writing the search a second time.
Touch* InputState::findTouch(int id) {
    return const_cast<Touch*>(touch(id));
}

void InputState::advance(const std::vector<InputEvent>& events) {
    // Touches that ended last frame must go before the loop below, which would turn Ended into
    // Stationary and keep them on the screen.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0.0f);
    }
    pressed_.reset();
    released_.reset();
    focusLost_ = false;
    text_.clear();
    // Emptied before the held-back events are replayed, so that a move which waited behind its
    // touch's beginning can now be applied.
    begunThisFrame_.clear();

    // Events held back last frame come before the new ones, which keeps the steps of each touch in
    // order. The member is emptied because the loop below fills it again.
    std::vector<InputEvent> pending = std::move(deferred_);
    deferred_.clear();
    pending.insert(pending.end(), events.begin(), events.end());
    // Once one event of a touch waits, the later ones of that touch wait behind it.
    std::vector<int> waiting;
    for (const InputEvent& event : pending) {
        const std::optional<int> id = touchIdOf(event);
        // Two mouse clicks arriving in one frame as down, up, down, up spread over four frames:
        // began, ended, began, ended. Events without a touch id, such as keys and text, never
        // wait.
        const bool blocked = id && std::count(waiting.begin(), waiting.end(), *id) > 0;
        if (blocked || !apply(event)) {
            deferred_.push_back(event);
            if (id) waiting.push_back(*id);
        }
    }
}

bool InputState::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::KeyDown:
            // A repeated down of a held key is not a new press. A key that goes down and up within
            // one frame counts as pressed and released, but no longer as held.
            if (!down_[index(event.key)]) pressed_.set(index(event.key));
            down_.set(index(event.key));
            return true;
        case Kind::KeyUp:
            if (down_[index(event.key)]) released_.set(index(event.key));
            down_.reset(index(event.key));
            return true;
        case Kind::FocusLost:
            focusLost_ = true;
            return true;
        case Kind::Text:
            text_ += event.text;
            return true;
        case Kind::PointerDown:
            return apply(InputEvent::touchDown(kMouseTouchId, event.position));
        case Kind::PointerUp:
            return apply(InputEvent::touchUp(kMouseTouchId, event.position));
        case Kind::PointerMove:
            // The pointer follows the mouse even when no button is held; the touch moves only if
            // there is one.
            pointer_ = event.position;
            if (findTouch(kMouseTouchId))
                return apply(InputEvent::touchMove(kMouseTouchId, event.position));
            return true;
        case Kind::TouchDown: {
            if (findTouch(event.touchId)) return false;  // the same id ended this frame
            touches_.push_back({event.touchId, event.position, glm::vec2(0.0f), TouchPhase::Began});
            begunThisFrame_.push_back(event.touchId);
            pointer_ = event.position;
            return true;
        }
        case Kind::TouchMove:
        case Kind::TouchUp: {
            Touch* t = findTouch(event.touchId);
            if (!t || t->phase == TouchPhase::Ended) return true;  // nothing to move: dropped
            // Applying a move or lift now would overwrite Began before anyone could see it, so the
            // event waits.
            if (std::count(begunThisFrame_.begin(), begunThisFrame_.end(), event.touchId) > 0)
                return false;
            // Moves within one frame add up: x going from 10 to 14 and then to 12 leaves a delta
            // of 2.
            t->delta += event.position - t->position;
            t->position = event.position;
            pointer_ = event.position;
            if (event.kind == Kind::TouchUp)
                t->phase = TouchPhase::Ended;
            else if (t->delta != glm::vec2(0.0f))
                t->phase = TouchPhase::Moved;
            return true;
        }
    }
    return true;
}

}  // namespace longshot

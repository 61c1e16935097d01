// SDL2 events to the game's input events.
#include "platform/window/sdl_input_source.h"

#include <SDL.h>

namespace longshot {

// Turns pending SDL events into the game's input events, each SDL event giving at most one.
// Collecting drains the queue and passes every event through the translation, which filters it,
// converts its position to drawable pixels and appends the result, so the order of arrival is
// kept. Closing the window appends nothing and only raises a flag that stays up. Fingers are the
// one thing remembered between events: a map ties each finger that is down to a small touch id,
// from its down event to its up event.
std::optional<Key> keyFromScancode(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
    // SDL numbers the digit row 1 to 9 and then 0, so zero is left to the switch. The sum needs
    // the game's digit keys to be consecutive too: the scan code of 3 lies two past that of 1 and
    // gives Digit1 + 2.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

void SdlInputSource::collect(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, events);
}

glm::vec2 SdlInputSource::drawableSize() const {
    // Without a window the size is 1 x 1, so finger positions stay fractions.
    if (!window_) return {1.0f, 1.0f};
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

glm::vec2 SdlInputSource::pointerScale() const {
    if (!window_) return {1.0f, 1.0f};
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    // Pixels per window point: a window 1280 points wide with a drawable of 2560 pixels gives 2,
    // so a mouse x of 100 becomes 200. The lower bound of 1 prevents a division by zero when the
    // window reports no size.
    return drawableSize() / glm::max(glm::vec2(w, h), glm::vec2(1.0f));
}

int SdlInputSource::touchIdFor(long long finger, bool begin) {
    // A finger that goes down is a new touch, even where SDL reuses its id.
    if (begin) return touchIds_[finger] = nextTouchId_++;
    const auto it = touchIds_.find(finger);
    // Ids are handed out from 1 upwards, which leaves 0 free to mean an unknown finger.
    return it == touchIds_.end() ? 0 : it->second;
}

void SdlInputSource::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat in SDL; for the game a key goes down once.
            if (event.key.repeat) break;
            // Keys the game has no name for are dropped here without an event.
            if (auto key = keyFromScancode(event.key.keysym.scancode))
                out.push_back(event.type == SDL_KEYDOWN ? InputEvent::keyDown(*key)
                                                        : InputEvent::keyUp(*key));
            break;
        case SDL_WINDOWEVENT:
            // Minimised or hidden, the window may never have had the focus to lose.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                out.push_back(InputEvent::focusLost());
            break;
        case SDL_APP_WILLENTERBACKGROUND:  // a phone's home button, a call coming in
            out.push_back(InputEvent::focusLost());
            break;
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::typed(event.text.text));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes out of touches are skipped, or one finger would arrive
            // both as a touch and as the pointer. Of the real mouse only the left button counts.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            const glm::vec2 at = glm::vec2(event.button.x, event.button.y) * pointerScale();
            out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(at)
                                                            : InputEvent::pointerUp(at));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Moves are passed on whether or not the button is held, as no button state is kept
            // here.
            out.push_back(InputEvent::pointerMove(glm::vec2(event.motion.x, event.motion.y) *
                                                  pointerScale()));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window.
            const glm::vec2 at = glm::vec2(event.tfinger.x, event.tfinger.y) * drawableSize();
            const long long finger = static_cast<long long>(event.tfinger.fingerId);
            const int id = touchIdFor(finger, event.type == SDL_FINGERDOWN);
            if (id == 0) break;  // a finger that went down before we listened
            if (event.type == SDL_FINGERDOWN)
                out.push_back(InputEvent::touchDown(id, at));
            else if (event.type == SDL_FINGERMOTION)
                out.push_back(InputEvent::touchMove(id, at));
            else {
                // Forgetting the finger keeps the map to those still down; a stray move after this
                // finds no id and is ignored until the finger goes down again.
                out.push_back(InputEvent::touchUp(id, at));
                touchIds_.erase(finger);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace longshot

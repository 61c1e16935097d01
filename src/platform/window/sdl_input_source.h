// The device input source on SDL2: finger touches, the mouse as one more touch while its
// button is held, keys and typed text, in screen pixels of the window's drawable. It also
// notes when the window is closed, for the window glue, since one event queue carries all.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/input/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace longshot {

class SdlInputSource : public InputSource {
public:
    // With a window, mouse positions are scaled from its points to its drawable pixels.
    explicit SdlInputSource(SDL_Window* window = nullptr) : window_(window) {}

    // Takes every pending SDL event.
    void collect(std::vector<InputEvent>& events) override;
    // What one SDL event means to the game; closing the window only sets the flag below.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    bool quitRequested() const { return quit_; }

private:
    glm::vec2 pointerScale() const;
    glm::vec2 drawableSize() const;
    int touchIdFor(long long finger, bool begin);

    SDL_Window* window_;
    std::map<long long, int> touchIds_;  // SDL's finger ids to the game's small ones
    int nextTouchId_ = 1;
    bool quit_ = false;
};

// The game's key for an SDL scan code (the back button counts as Escape).
std::optional<Key> keyFromScancode(int scancode);

}  // namespace longshot

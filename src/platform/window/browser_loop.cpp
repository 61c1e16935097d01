#include "platform/window/browser_loop.h"

#include <emscripten.h>

#include <utility>

namespace longshot {

namespace {

World* playing = nullptr;
std::function<bool()> animationStep;

void onAnimationFrame() {
    if (animationStep()) return;
    emscripten_cancel_main_loop();
    playing = nullptr;
}

}  // namespace

void playInAnimationFrames(World& world, std::function<bool()> step) {
    playing = &world;
    animationStep = std::move(step);
    // Frames on the display's beat; the step decides which of them the game plays. The browser
    // leaves the caller here, its stack kept as it is.
    emscripten_set_main_loop(onAnimationFrame, 0, true);
    __builtin_unreachable();
}

World* worldOnPage() {
    return playing;
}

}  // namespace longshot

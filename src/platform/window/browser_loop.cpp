#include "platform/window/browser_loop.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace longshot {

namespace {

World* playing = nullptr;
std::function<bool()> animationStep;
bool firstFrame = true;
// The scene last reported; its name too, since a new scene may take the old one's place in memory.
const Scene* sceneShown = nullptr;
std::string sceneShownName;

// The page's console hears of each scene as it comes on the screen, since nobody can watch a
// browser's standard error.
void reportScene() {
    const Scene& scene = playing->scene();
    if (&scene == sceneShown && scene.name() == sceneShownName) return;
    sceneShown = &scene;
    sceneShownName = scene.name();
    logInfo("scene " + scene.name() + " (" + std::to_string(scene.buildIndex()) +
            ") is on the screen");
}

void onAnimationFrame() {
    const bool goesOn = animationStep();
    reportScene();
    if (firstFrame) {
        // The page shows its loading text until the game's first picture is on the canvas.
        firstFrame = false;
        EM_ASM({
            if (Module["firstFrameShown"]) Module["firstFrameShown"]();
        });
    }
    if (goesOn) return;
    emscripten_cancel_main_loop();
    playing = nullptr;
}

}  // namespace

// The browser leaves the caller of emscripten_set_main_loop by throwing through every frame up
// to main, and each frame that could meet a C++ exception gives its stack back on the way out.
// The callers' objects stay in memory, but the next frames would be built over them. So every
// animation frame runs below the stack as it stood here, and what the callers hold stays whole.
// `step` is the table index of a C function, as a function pointer is in WebAssembly.
EM_JS(int, frameCallbackBelowStack, (int step), {
    var kept = stackSave();
    return addFunction(
        function() {
            var outer = stackSave();
            stackRestore(kept);
            try {
                getWasmTableEntry(step)();
            } finally {
                stackRestore(outer);
            }
        },
        "v");
});

void playInAnimationFrames(World& world, std::function<bool()> step) {
    playing = &world;
    animationStep = std::move(step);
    // Frames on the display's beat; the step decides which of them the game plays.
    const auto callback =
        reinterpret_cast<em_callback_func>(static_cast<std::uintptr_t>(frameCallbackBelowStack(
            static_cast<int>(reinterpret_cast<std::uintptr_t>(&onAnimationFrame)))));
    emscripten_set_main_loop(callback, 0, true);
    __builtin_unreachable();
}

World* worldOnPage() {
    return playing;
}

}  // namespace longshot

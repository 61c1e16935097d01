#include "platform/window/browser_loop.h"

#include <emscripten.h>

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

// Each scene is named in the page's console as it comes on the screen: where the game is, for
// whoever looks at the page from outside (the browser test waits for these lines).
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
    // The game was quit: a page cannot close itself, so it offers to play again.
    emscripten_cancel_main_loop();
    playing = nullptr;
    EM_ASM({
        if (Module["gameEnded"]) Module["gameEnded"]();
    });
}

}  // namespace

// The browser leaves the caller of emscripten_set_main_loop by throwing through every frame up
// to main, and each frame that could meet a C++ exception gives its stack back on the way out:
// the callers' objects stay in memory, but whatever the page calls next (the animation frames,
// the input events, the page's questions) would be built over them. So once main has been left,
// the stack starts where it stood here, below everything the callers hold.
EM_JS(void, keepCallersStack, (), {
    var kept = stackSave();
    addOnPostRun(function() { stackRestore(kept); });
});

void playInAnimationFrames(World& world, std::function<bool()> step) {
    playing = &world;
    animationStep = std::move(step);
    keepCallersStack();
    // Frames on the display's beat; the step decides which of them the game plays.
    emscripten_set_main_loop(onAnimationFrame, 0, true);
    __builtin_unreachable();
}

World* worldOnPage() {
    return playing;
}

}  // namespace longshot

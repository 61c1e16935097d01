// The page's questions about the game it plays, asked from JavaScript with ccall (the browser
// test finds the buttons it taps and reads back the store with them). Built for the browser only.
#include <emscripten.h>

#include <string>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_commands.h"
#include "platform/ui/ui_system.h"
#include "platform/window/browser_loop.h"

namespace {

// The answer lives until the next question; ccall copies it into a JavaScript string at once.
std::string answer;

}  // namespace

extern "C" {

// "X Y", the centre in the canvas's pixels of the shown widget at `path` in the current scene,
// or "" when there is none on the screen.
EMSCRIPTEN_KEEPALIVE const char* longshot_widget_centre(const char* path) {
    using namespace longshot;
    answer.clear();
    World* world = worldOnPage();
    UiSystem* ui = world ? world->system<UiSystem>() : nullptr;
    Object* object = ui ? world->scene().find(path) : nullptr;
    if (!object) return answer.c_str();
    if (const auto rect = ui->screenRectOf(*object))
        answer = std::to_string(rect->centre().x) + " " + std::to_string(rect->centre().y);
    return answer.c_str();
}

// What the progress store holds under `key`, as `print store KEY` of a scenario says it:
// "int 5", "text \"...\"" or "missing".
EMSCRIPTEN_KEEPALIVE const char* longshot_stored_text(const char* key) {
    using namespace longshot;
    World* world = worldOnPage();
    const ProgressStore* store = world ? world->service<ProgressStore>() : nullptr;
    answer = store ? describeStoreValue(*store, key) : "missing";
    return answer.c_str();
}

}  // extern "C"

// The loading scene's routine and its bar.
#include "campaign/loading.h"

#include "platform/runtime/behaviour.h"
#include "platform/runtime/scene_loading.h"
#include "process_fields/main_menu_fields.h"

namespace longshot {

void Loading::onSceneStart() {
    world().setTimeScale(1.0);
    progress = 0.0f;
    start(LoadAsync(MainMenuFields::leveltoload));
}

Routine Loading::LoadAsync(int index) {
    // The loading scene is itself the screen: it has no overlay to show.
    return loadSceneBehind(world(), index, nullptr, nullptr, progress);
}

void Loading::onFixedStep() {
    if (loadingBar) loadingBar->setFillAmount(progress);
}

void Loading::describe(ClassTable<Loading>& t) {
    t.field("progress", &Loading::progress);
    t.field("loadingBar", &Loading::loadingBar);
}

}  // namespace longshot

// The loading scene's routine and its bar.
#include "campaign/loading.h"

#include "platform/runtime/behaviour.h"
#include "process_fields/main_menu_fields.h"

namespace longshot {

void Loading::onSceneStart() {
    world().setTimeScale(1.0);
    progress = 0.0f;
    start(LoadAsync(MainMenuFields::leveltoload));
}

Routine Loading::LoadAsync(int index) {
    const std::shared_ptr<const AsyncSceneLoad> load =
        world().loadSceneAsync(SceneId::byIndex(index));
    // The new scene replaces this one, and this routine with it, as soon as it is built; a
    // load that failed (the world has logged why) leaves the player here.
    while (!load->isDone() && !load->failed()) {
        progress = load->progress();
        co_await nextFrame();
    }
}

void Loading::onFixedStep() {
    if (loadingBar) loadingBar->setFillAmount(progress);
}

void Loading::describe(ClassTable<Loading>& t) {
    t.field("progress", &Loading::progress);
    t.field("loadingBar", &Loading::loadingBar);
}

}  // namespace longshot

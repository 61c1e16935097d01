// The delayed start.
#include "campaign/load_scene.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

// Queues Load with a delay when the scene starts, and also registers it as an operation without
// the wait.
void LoadScene::onSceneStart() {
    callLater(kDelaySeconds, [this] { Load(); });
}

void LoadScene::Load() {
    world().loadScene(SceneId::byIndex(1));
}

void LoadScene::describe(ClassTable<LoadScene>& t) {
    t.operation("Load", &LoadScene::Load);
}

}  // namespace longshot

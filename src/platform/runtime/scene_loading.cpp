/*
 * A coroutine that shows the overlay, starts the load and polls it once a frame until it is done
 * or has failed, leaving the overlay up either way.
 */
#include "platform/runtime/scene_loading.h"

#include <memory>

namespace longshot {

Routine loadSceneBehind(World& world, int buildIndex, Ref<Object> panel, Ref<Object> image,
                        float& progress) {
    setShown(panel, true);
    setShown(image, true);
    const std::shared_ptr<const AsyncSceneLoad> load =
        world.loadSceneAsync(SceneId::byIndex(buildIndex));
    while (!load->isDone() && !load->failed()) {
        progress = load->progress();
        co_await nextFrame();
    }
}

}  // namespace longshot

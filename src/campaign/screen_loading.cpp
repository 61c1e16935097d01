/*
 * Shows a screen's overlay, then polls a background scene load once a frame and copies its
 * progress out.
 */
#include "campaign/screen_loading.h"

#include <memory>

#include "platform/runtime/runtime.h"

namespace longshot {

void spinLoadingImage(const Ref<Object>& loadingImage) {
    if (loadingImage) loadingImage->rotate({0.0f, 0.0f, kLoadingImageTurn});
}

Routine loadBehindOverlay(Behaviour& screen, int buildIndex, const Ref<Object>& panel,
                          const Ref<Object>& image, float& progress) {
    setShown(panel, true);
    setShown(image, true);
    const std::shared_ptr<const AsyncSceneLoad> load =
        screen.world().loadSceneAsync(SceneId::byIndex(buildIndex));
    // A failed load also ends the loop; the overlay stays up and progress keeps its last value.
    while (!load->isDone() && !load->failed()) {
        progress = load->progress();
        co_await nextFrame();
    }
}

}  // namespace longshot

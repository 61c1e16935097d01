#include "campaign/screen_loading.h"

namespace longshot {

void spinLoadingImage(const Ref<Object>& loadingImage) {
    // The same turn on every frame: worked out from its angles once, not on each frame.
    static const glm::quat turn = rotationFromEuler({0.0f, 0.0f, kLoadingImageTurn});
    if (loadingImage) loadingImage->setLocalRotation(loadingImage->localRotation() * turn);
}

}  // namespace longshot

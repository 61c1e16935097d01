#include "campaign/screen_loading.h"

namespace longshot {

void spinLoadingImage(const Ref<Object>& loadingImage) {
    if (loadingImage) loadingImage->rotate({0.0f, 0.0f, kLoadingImageTurn});
}

}  // namespace longshot

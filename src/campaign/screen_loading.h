// The loading routine that the boards and menus share: the screen's overlay goes up and the
// scene loads in the background, its progress copied into the screen's `progress` every frame.
// The overlay's image spins a fixed step every frame, shown or not.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// Degrees about the depth axis that a loading image turns each frame.
inline constexpr float kLoadingImageTurn = -5.0f;

// Turns the loading image by its per-frame step.
void spinLoadingImage(const Ref<Object>& loadingImage);

// Runs as a timed routine of `screen`, which owns `panel`, `image` and `progress`: it ends with
// the screen when the new scene replaces it.
Routine loadBehindOverlay(Behaviour& screen, int buildIndex, const Ref<Object>& panel,
                          const Ref<Object>& image, float& progress);

}  // namespace longshot

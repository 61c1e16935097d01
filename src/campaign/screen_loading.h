// The loading image that every screen with a loading overlay spins (the boards, the main menu,
// the rifle shop); the overlay itself goes up with the door's `loadSceneBehind`.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// Degrees about the depth axis that a loading image turns each frame.
inline constexpr float kLoadingImageTurn = -5.0f;

// Turns the loading image by its per-frame step: a fixed step, not scaled by the frame time,
// shown or not, so the image spins while the overlay is up.
void spinLoadingImage(const Ref<Object>& loadingImage);

}  // namespace longshot

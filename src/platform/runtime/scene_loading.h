// Loading a scene behind a loading screen: the screen's overlay goes up and the scene loads in
// the background while the screen shows how far it has come.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace longshot {

// Shows `panel` and `image` (either may be missing), then loads the scene at `buildIndex` in
// the background, copying its progress (0..1) into `progress` every frame. Run it as a timed
// routine of the screen that owns `progress`: it ends with the screen when the new scene
// replaces it. A load that fails (the world logs why) leaves the player on the screen.
Routine loadSceneBehind(World& world, int buildIndex, Ref<Object> panel, Ref<Object> image,
                        float& progress);

}  // namespace longshot

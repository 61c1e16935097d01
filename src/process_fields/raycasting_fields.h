// The ray caster's process-wide state: how many targets still live and the shot it resolved.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"

namespace longshot {

struct RaycastingFields {
    // Targets still alive; each target's death counts it down.
    static inline int numberOfTargets = 0;
    // A bullet to spawn on the next frame.
    static inline bool shoot = false;
    // The bullet is aimed at a target.
    static inline bool bodyShot = false;
    // The line of sight rests on a target's collider (tagged "body" or "head") this step,
    // however many targets are left: the crosshair shows it.
    static inline bool onTarget = false;
    // The last kill was a headshot.
    static inline bool headShot = false;
    // Where the bullet flies and at whom.
    static inline glm::vec3 target{0.0f};
    static inline Ref<Object> targetparent;
};

}  // namespace longshot

/*
 * Finds the vibration service through the world's service look-up.
 */
#include "platform/services/vibration.h"

#include "platform/core/world.h"

namespace longshot {

Vibration* vibrationOf(const World& world) {
    return world.service<Vibration>();
}

}  // namespace longshot

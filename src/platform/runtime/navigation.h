// Walking: agents that walk their object to a destination, and the walkable mesh of the running
// scene (nearest walkable point, paths).
#pragma once

#include "platform/core/world.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation_world.h"

namespace longshot {

// The walkable mesh of the current scene; null without one.
inline const NavigationWorld* navigationOf(const World& world) {
    return world.system<NavigationWorld>();
}

}  // namespace longshot

/*
 * Adds NavAgent and NavSurface to a class registry, each under a string equal to its class name.
 */
#include "platform/navigation/navigation_classes.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/class_registry.h"

namespace longshot {

void registerNavigationClasses(ClassRegistry& registry) {
    registry.add<NavAgent>("NavAgent");
    registry.add<NavSurface>("NavSurface");
}

}  // namespace longshot

#include "app/game_classes.h"

#include "platform/scene/class_registry.h"

namespace longshot {

void registerGameClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace longshot

/*
 * Adds the animation player to the class registry under the name scene files use.
 */
#include "platform/animation/animation_classes.h"

#include "platform/animation/animation_player.h"
#include "platform/scene/class_registry.h"

namespace longshot {

void registerAnimationClasses(ClassRegistry& registry) {
    registry.add<AnimationPlayer>("AnimationPlayer");
}

}  // namespace longshot

/*
 * Lets scene files create particle emitters by registering the class under its name.
 */
#include "platform/effects/effects_classes.h"

#include "platform/effects/particle_emitter.h"
#include "platform/scene/class_registry.h"

namespace longshot {

void registerEffectsClasses(ClassRegistry& registry) {
    registry.add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace longshot

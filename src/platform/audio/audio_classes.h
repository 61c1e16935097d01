// Registration of the audio folder's component classes for scene files.
#pragma once

#include "platform/scene/class_registry.h"

namespace longshot {

// Registers "AudioSource".
void registerAudioClasses(ClassRegistry& registry);

}  // namespace longshot

// Registration of the audio folder's component classes for scene files.
#include "platform/audio/audio_classes.h"

#include "platform/audio/audio_source.h"

namespace longshot {

void registerAudioClasses(ClassRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace longshot

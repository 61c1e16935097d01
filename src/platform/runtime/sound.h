// Sound: sources that play clips on objects, and the global volume and pause.
#pragma once

#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace longshot {

// The global volume 0..1, and pausing every sound (platform/audio/audio_engine.h).
float globalVolume(const World& world);
void setGlobalVolume(World& world, float volume);
void setGlobalAudioPause(World& world, bool paused);

}  // namespace longshot

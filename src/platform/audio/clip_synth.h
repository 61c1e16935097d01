// Synthesis: turns a clip recipe into samples.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/clip_recipe.h"

namespace longshot {

// Deterministic: the same recipe and rate always give the same samples.
AudioClip synthesiseClip(const ClipRecipe& recipe, int sampleRate);
// The clip's name, rate, loop and length as synthesis would give them, without samples.
AudioClip clipTiming(const ClipRecipe& recipe, int sampleRate);

}  // namespace longshot

// The mixer: one playing clip (a voice) added into an output block, with pitch and gain, and
// a short fade wherever the sound would otherwise jump from or to silence mid-waveform.
#pragma once

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

namespace longshot {

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip samples
    float gain = 1.0f;      // wanted gain; the mixer glides to it over one block
    float pitch = 1.0f;     // playback rate
    bool loop = false;
    bool finished = false;
    float appliedGain = -1.0f;  // gain at the end of the last block; below 0 before the first
    // The fade against clicks, 0..1, moving to `fadeTarget` over kFadeSeconds; a voice that
    // has faded out to 0 is finished.
    float fade = 1.0f;
    float fadeTarget = 1.0f;

    double seconds() const { return clip ? position / clip->sampleRate : 0.0; }
};

// Long enough that starting or stopping mid-waveform does not click, short enough not to
// soften a shot's attack.
inline constexpr double kFadeSeconds = 0.005;

// Fades the voice in from silence, for a clip that starts mid-waveform or resumes.
void fadeIn(Voice& voice);
// Fades the voice out to silence, after which it is finished.
void fadeOut(Voice& voice);

// Adds `voice` into `out` (`channels` interleaved samples per frame at `outputRate`) and
// moves it on; a voice that reaches the end of a clip it does not loop is marked finished.
void mixVoice(Voice& voice, std::span<float> out, int channels, int outputRate);

// Moves `voice` on by `frames` output frames without mixing it, ending it as mixVoice would.
void advanceVoice(Voice& voice, std::size_t frames, int outputRate);

}  // namespace longshot

// Mixing one voice: linear interpolation for pitch and rate changes, a per-block gain glide
// so volume changes do not click, and a fade of a few milliseconds in and out of silence.
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace longshot {

namespace {
// Clip samples to move per output frame: a 24000 Hz clip at 48000 Hz output and pitch 1.5 moves
// 0.75. The cast keeps the ratio from being an integer division.
double stepOf(const Voice& voice, int outputRate) {
    return static_cast<double>(voice.clip->sampleRate) / outputRate * voice.pitch;
}
}  // namespace

// A fade of 0 does not end the voice here, because mixVoice finishes only one whose target is 0 as
// well.
void fadeIn(Voice& voice) {
    voice.fade = 0.0f;
    voice.fadeTarget = 1.0f;
}

// Leaves `fade` where it stands, so a voice cut off while still fading in falls from that level
// without a jump.
void fadeOut(Voice& voice) {
    voice.fadeTarget = 0.0f;
}

// Leaves the fade untouched: a voice fading out ends here only by running out of clip.
void advanceVoice(Voice& voice, std::size_t frames, int outputRate) {
    if (!voice.clip || voice.finished || frames == 0) return;
    const auto length = static_cast<double>(voice.clip->frames());
    if (length == 0.0) {
        voice.finished = true;
        return;
    }
    voice.position += stepOf(voice, outputRate) * static_cast<double>(frames);
    // One call may pass the end several times, hence fmod: position 250 in a looped clip of 100
    // samples becomes 50.
    if (voice.position >= length) {
        if (voice.loop)
            voice.position = std::fmod(voice.position, length);
        else
            voice.finished = true;
    }
    // The next mixed block then starts at this gain instead of gliding from an outdated one.
    voice.appliedGain = voice.gain;
}

void mixVoice(Voice& voice, std::span<float> out, int channels, int outputRate) {
    if (!voice.clip || voice.finished) return;
    const std::vector<float>& samples = voice.clip->samples;
    const auto length = static_cast<double>(samples.size());
    const std::size_t frames = out.size() / channels;
    // An empty clip ends the voice; an empty block leaves it as it was.
    if (samples.empty() || frames == 0) {
        voice.finished = samples.empty();
        return;
    }
    const double step = stepOf(voice, outputRate);
    // A negative applied gain marks a voice not yet mixed, which starts at its wanted gain without
    // a glide.
    const float from = voice.appliedGain < 0.0f ? voice.gain : voice.appliedGain;
    const float gainStep = (voice.gain - from) / static_cast<float>(frames);
    // At 48000 Hz a full fade takes 240 frames, so each moves it by 1/240.
    const auto fadeStep = static_cast<float>(1.0 / (kFadeSeconds * outputRate));
    float gain = from;
    double position = voice.position;

    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The fade moves before it is used, so a voice starting at 0 is heard from its first
        // frame.
        if (voice.fade != voice.fadeTarget) {
            voice.fade = voice.fade < voice.fadeTarget
                             ? std::min(voice.fadeTarget, voice.fade + fadeStep)
                             : std::max(voice.fadeTarget, voice.fade - fadeStep);
        } else if (voice.fade == 0.0f) {
            voice.finished = true;
            break;
        }
        // Position 2.25 gives three quarters of sample 2 and one quarter of sample 3.
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        // The sample after the last is the first again for a loop, silence otherwise.
        const std::size_t nextIndex = index + 1 < samples.size() ? index + 1 : 0;
        const float next = index + 1 < samples.size() || voice.loop ? samples[nextIndex] : 0.0f;
        const float value =
            (samples[index] + (next - samples[index]) * fraction) * gain * voice.fade;
        for (int c = 0; c < channels; ++c) out[frame * channels + c] += value;

        gain += gainStep;
        position += step;
        if (position >= length) {
            if (!voice.loop) {
                voice.finished = true;
                break;
            }
            position = std::fmod(position, length);
        }
    }
    voice.position = position;
    // Stores the exact target, so rounding in the summed steps does not carry into the next block.
    voice.appliedGain = voice.gain;
}

}  // namespace longshot

// The null audio backend: keeps time and records, for headless runs and tests.
#include <cmath>

#include "platform/audio/audio_backend.h"

namespace longshot {

std::size_t NullAudioBackend::framesWanted(double realSeconds) {
    pendingFrames_ += realSeconds * sampleRate_;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    return static_cast<std::size_t>(whole);
}

void NullAudioBackend::submit(std::span<const float> samples) {
    lastBlock_.assign(samples.begin(), samples.end());
}

}  // namespace longshot

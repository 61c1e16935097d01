// The null audio backend: keeps time and records, for headless runs and tests.
#include <cmath>

#include "platform/audio/audio_backend.h"

namespace longshot {

// Naming a sound file turns `keepSamples_` on, whatever the caller passed; the file is opened with
// one channel.
NullAudioBackend::NullAudioBackend(int sampleRate, bool keepSamples,
                                   const std::filesystem::path& soundFile)
    : sampleRate_(sampleRate), keepSamples_(keepSamples || !soundFile.empty()) {
    if (!soundFile.empty()) soundFile_ = std::make_unique<WavWriter>(soundFile, sampleRate, 1);
}

std::size_t NullAudioBackend::framesWanted(double realSeconds) {
    // The fraction of a frame is carried over, so rounding down loses no time: at 44100 Hz, calls
    // of 0.0167 s (736.47 frames) return 736, 736, then 737.
    pendingFrames_ += realSeconds * sampleRate_;
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    return static_cast<std::size_t>(whole);
}

void NullAudioBackend::submit(std::span<const float> samples) {
    // Replaces the previous block, so only the latest one is held here.
    lastBlock_.assign(samples.begin(), samples.end());
    if (soundFile_) soundFile_->write(samples);
}

}  // namespace longshot

// Audio backends: where the mixed sound goes. The null backend keeps time without a device
// and records what was played, for headless runs and tests, and can write the mix to a WAV
// file to be listened to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/wav_writer.h"

namespace longshot {

// One sound that began: which clip, when (seconds of mixed audio) and at what volume.
struct PlayedSound {
    std::string clip;
    double seconds = 0.0;
    float volume = 1.0f;  // the source's volume times the global volume at that moment
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // How many sample frames to mix now; `realSeconds` have passed since the last call.
    virtual std::size_t framesWanted(double realSeconds) = 0;
    // Takes `channels()` interleaved samples per frame, -1..1.
    virtual void submit(std::span<const float> samples) = 0;
    // Whether the samples are heard or kept. When not, sounds only keep time: they advance,
    // end and are noted as started, but nothing is mixed or submitted.
    virtual bool takesSamples() const { return true; }
    virtual void noteStarted(const PlayedSound&) {}
};

class NullAudioBackend : public AudioBackend {
public:
    // `keepSamples` false: a run nobody listens to, where only the started sounds are noted.
    // `soundFile` not empty: every block is also written to that WAV file, and so is mixed
    // whatever `keepSamples` says; throws SoundFileError when the file cannot be made.
    explicit NullAudioBackend(int sampleRate = 48000, bool keepSamples = true,
                              const std::filesystem::path& soundFile = {});

    int sampleRate() const override { return sampleRate_; }
    int channels() const override { return 1; }
    bool takesSamples() const override { return keepSamples_; }
    // Exactly as much sound as real time passed, carrying fractions of a frame over.
    std::size_t framesWanted(double realSeconds) override;
    void submit(std::span<const float> samples) override;
    void noteStarted(const PlayedSound& sound) override { played_.push_back(sound); }

    const std::vector<PlayedSound>& played() const { return played_; }
    // The most recent block that was submitted.
    const std::vector<float>& lastBlock() const { return lastBlock_; }
    // The WAV file the mix goes to; null when there is none.
    const WavWriter* soundFile() const { return soundFile_.get(); }

private:
    int sampleRate_;
    bool keepSamples_;
    std::unique_ptr<WavWriter> soundFile_;
    double pendingFrames_ = 0.0;
    std::vector<float> lastBlock_;
    std::vector<PlayedSound> played_;
};

// The output for the game: the default sound device, or the null backend (with one log line
// saying why) when no device can be opened, as on a headless machine.
std::unique_ptr<AudioBackend> openAudioOutput();

}  // namespace longshot

// The sound-device backend on SDL2: mixed blocks are queued to the default output device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace longshot {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device; null, with the reason in `whyNot`, when it cannot.
    static std::unique_ptr<SdlAudioBackend> open(std::string& whyNot);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int sampleRate() const override { return sampleRate_; }
    int channels() const override { return channels_; }
    // Enough to keep the device's queue filled to the target latency.
    std::size_t framesWanted(double realSeconds) override;
    void submit(std::span<const float> samples) override;
    // Sample frames handed over that the device has not taken yet.
    std::size_t queuedFrames() const;

    const std::string& driverName() const { return driver_; }

private:
    SdlAudioBackend(std::uint32_t device, int sampleRate, int channels, std::size_t targetFrames,
                    std::string driver);

    std::uint32_t device_;
    int sampleRate_;
    int channels_;
    std::size_t targetFrames_;
    std::string driver_;
    bool refusalLogged_ = false;
};

}  // namespace longshot

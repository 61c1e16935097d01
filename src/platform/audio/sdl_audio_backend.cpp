// The SDL2 device backend, and the choice between it and the null backend.
//
// The game mixes on the main thread at the end of each frame and hands the block to SDL's
// own queue (SDL_QueueAudio); SDL's audio thread drains it. The only lock is SDL's internal
// one, held for the copy, so game code never waits on the audio thread.
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/log.h"

namespace longshot {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
constexpr int kDeviceBlockFrames = 1024;
// Queued sound ahead of the device: enough to ride over a few slow frames, short enough
// that a shot is heard with its muzzle flash.
constexpr double kTargetLatencySeconds = 0.075;

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kWantedChannels;
    wanted.samples = kDeviceBlockFrames;
    SDL_AudioSpec obtained{};
    // No "allowed changes": SDL converts to whatever the device really takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        whyNot = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const auto target = std::max<std::size_t>(
        2 * obtained.samples, static_cast<std::size_t>(kTargetLatencySeconds * obtained.freq));
    const char* driver = SDL_GetCurrentAudioDriver();
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(
        device, obtained.freq, obtained.channels, target, driver ? driver : "unknown"));
}

SdlAudioBackend::SdlAudioBackend(std::uint32_t device, int sampleRate, int channels,
                                 std::size_t targetFrames, std::string driver)
    : device_(device),
      sampleRate_(sampleRate),
      channels_(channels),
      targetFrames_(targetFrames),
      driver_(std::move(driver)) {}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioBackend::queuedFrames() const {
    return SDL_GetQueuedAudioSize(device_) / (sizeof(float) * channels_);
}

std::size_t SdlAudioBackend::framesWanted(double /*realSeconds*/) {
    // The queue, not the frame time, says how much the device used: no drift between clocks.
    const std::size_t queued = queuedFrames();
    return queued >= targetFrames_ ? 0 : targetFrames_ - queued;
}

void SdlAudioBackend::submit(std::span<const float> samples) {
    if (samples.empty()) return;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes())) != 0 &&
        !refusalLogged_) {
        refusalLogged_ = true;
        logWarning(std::string("audio: the sound device refuses sound: ") + SDL_GetError());
    }
}

std::unique_ptr<AudioBackend> openAudioOutput() {
    std::string whyNot;
    if (auto device = SdlAudioBackend::open(whyNot)) return device;
    logWarning("audio: no sound device (" + whyNot + "); sound stays silent");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace longshot

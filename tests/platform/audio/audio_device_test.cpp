// The sound device: SDL's disk driver stands in for hardware and must receive the mix; a
// machine where no device opens falls back to the silent null backend with one log line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace longshot {
namespace {

// Runs the real SDL output path without hardware, steering SDL through its environment variables.
// One test names a driver that does not exist and expects the silent backend and a single warning,
// caught by a log sink put in for the time of the call. The other plays a short tone through a
// world, an engine and SDL's disk driver, and then reads the raw file back to measure it. The
// variables must be set before the output is opened, since SDL looks at them then.
std::vector<std::string> captureWarnings(const std::function<void()>& action) {
    std::vector<std::string> warnings;
    LogSink previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    action();
    setLogSink(previous);
    return warnings;
}

TEST(AudioDeviceTest, WithoutAnyDeviceTheOutputFallsBackToTheNullBackend) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::unique_ptr<AudioBackend> output;
    const auto warnings = captureWarnings([&] { output = openAudioOutput(); });
    unsetenv("SDL_AUDIODRIVER");
    // The cast gives null both for another kind of backend and for no backend at all.
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(output.get()), nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no sound device"), std::string::npos) << warnings[0];
}

TEST(AudioDeviceTest, TheDeviceReceivesTheMixedSound) {
    // The process number keeps test runs going on at the same time out of each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("longshot_audio_" + std::to_string(getpid()));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string whyNot;
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::open(whyNot);
    if (!device) GTEST_SKIP() << "SDL has no disk audio driver here: " << whyNot;
    EXPECT_EQ(device->driverName(), "disk");
    EXPECT_GT(device->framesWanted(0.0), 0u);

    auto bank = std::make_shared<ClipBank>(device->sampleRate());
    AudioClip tone;
    tone.name = "tone";
    tone.sampleRate = device->sampleRate();
    // A fifth of a second of tone, which is 9600 samples at a rate of 48000. One wave takes about
    // 126 samples, so the peak of 0.5 is reached many times.
    for (int i = 0; i < device->sampleRate() / 5; ++i)
        tone.samples.push_back(0.5f * static_cast<float>(std::sin(i * 0.05)));
    bank->add(std::move(tone));
    // Read now because the device is moved into the engine below, and the local pointer is null
    // after that.
    const int channels = device->channels();
    {
        // The inner block ends the engine, and the device with it, before the file is read.
        World world;
        AudioEngine engine(bank, std::move(device));
        world.addSystem(engine);
        auto& speaker = world.scene().createObject("speaker").add<AudioSource>();
        speaker.clip = "tone";
        speaker.play();
        // The device drains in real time, one frame's worth per frame here.
        for (int i = 0; i < 20; ++i) {
            // Twenty frames of 0.02 s cover 0.4 s, twice the length of the tone, so the source
            // must have ended by itself.
            world.frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_FALSE(speaker.isPlaying());
        // Let the device take everything handed over, however slow this machine is.
        auto& sdl = dynamic_cast<SdlAudioBackend&>(engine.backend());
        // Gives up after 500 waits of 10 ms, about 5 s, so a device that stalls cannot hang the
        // test.
        for (int waited = 0; sdl.queuedFrames() > 0 && waited < 500; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // An empty queue means that the device has taken the sound, not that it has finished
        // writing it out.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        world.removeSystem(engine);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(file, std::ios::binary);
    std::vector<float> written;
    // Takes the file as bare 32-bit floats and stops at the first read that does not fill a whole
    // one.
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        written.push_back(sample);
    std::filesystem::remove(file);
    float loudest = 0.0f;
    for (float s : written) loudest = std::max(loudest, std::abs(s));
    // The file interleaves its channels, hence the factor. 4800 frames are 0.1 s at a rate of
    // 48000, half of the tone.
    EXPECT_GT(written.size(), static_cast<std::size_t>(channels) * 4800);
    // The peak arrives at the clip's own 0.5, so the path neither scales the tone nor adds it
    // twice.
    EXPECT_NEAR(loudest, 0.5f, 0.01f);
}

}  // namespace
}  // namespace longshot

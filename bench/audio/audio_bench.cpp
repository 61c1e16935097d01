// Start-up synthesis of the game's clips, and the per-frame cost of mixing and limiting.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/peak_limiter.h"
#include "platform/core/object.h"

namespace longshot {
namespace {

const char* kClipFile = LONGSHOT_CONTENT_DIR "/audio/clips.json";

void BM_SynthesiseGameClips(benchmark::State& state) {
    const std::vector<ClipRecipe> recipes = readClipRecipes(kClipFile);
    for (auto _ : state) benchmark::DoNotOptimize(synthesiseClips(recipes, 48000));
}
BENCHMARK(BM_SynthesiseGameClips)->Unit(benchmark::kMillisecond);

// One 25 ms frame (40 frames a second) of stereo with `range(0)` sources sounding.
void BM_MixOneFrame(benchmark::State& state) {
    auto bank = std::make_shared<const ClipBank>(loadClipBank(kClipFile, 48000));
    World world;
    AudioEngine engine(bank, std::make_unique<NullAudioBackend>(48000));
    world.addSystem(engine);
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = world.scene().createObject("speaker").add<AudioSource>();
        source.clip = "music_calm";
        source.loop = true;
        source.setPitch(0.9f + 0.01f * i);  // off the 1:1 path, as bullet time would be
        source.play();
    }
    for (auto _ : state) engine.mix(1200);
    world.removeSystem(engine);
}
BENCHMARK(BM_MixOneFrame)->Arg(1)->Arg(16)->Arg(64);

// The limiter's share of one such frame, stereo: sound below the ceiling (0), or so loud that
// every sample is held (1).
void BM_LimitOneFrame(benchmark::State& state) {
    PeakLimiter limiter(48000, 2);
    const float level = state.range(0) ? 3.0f : 0.5f;
    std::vector<float> block(2 * 1200);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = level * static_cast<float>(std::sin(0.01 * static_cast<double>(i / 2)));
    std::vector<float> work(block.size());
    for (auto _ : state) {
        work = block;
        limiter.process(work);
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_LimitOneFrame)->Arg(0)->Arg(1);

}  // namespace
}  // namespace longshot

// Start-up synthesis of the game's clips, and the per-frame cost of mixing.
#include <benchmark/benchmark.h>

#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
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

}  // namespace
}  // namespace longshot

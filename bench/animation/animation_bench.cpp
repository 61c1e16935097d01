// Animation cost: a frame of 20 people from the standard model, walking, running and
// cross-fading between clips as mission characters do.
#include <benchmark/benchmark.h>

#include "platform/animation/animation_player.h"
#include "platform/animation/model.h"
#include "platform/core/world.h"

namespace longshot {
namespace {

void BM_TwentyAnimatedPeopleFrame(benchmark::State& state) {
    sharedClipLibrary().setFolder(LONGSHOT_CONTENT_DIR "/clips");
    const Model person = loadModel(LONGSHOT_CONTENT_DIR "/models/person.json");
    World world;
    std::vector<AnimationPlayer*> players;
    for (int i = 0; i < 20; ++i) {
        Object& root = buildModel(world.scene(), person);
        root.setPosition({1.5f * i, 0.0f, 0.0f});
        players.push_back(root.get<AnimationPlayer>());
    }
    const char* const states[] = {"walk", "run", "riflewalk", "talking"};
    int frame = 0;
    for (auto _ : state) {
        // Every person asks for his state's clip each frame; the states change every second.
        for (std::size_t i = 0; i < players.size(); ++i)
            players[i]->crossFade(states[(i + frame / 40) % 4], 0.25f);
        world.frame(1.0 / 40.0);
        ++frame;
    }
}
BENCHMARK(BM_TwentyAnimatedPeopleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace longshot

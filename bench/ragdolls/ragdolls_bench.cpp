// A frame of a street where people have fallen: the game's ragdoll, shot down ten times over,
// while the bodies fall and once they lie still. Bodies at rest should cost next to nothing
// more than an empty street.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/frame_length.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_files.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

// The ground, and `count` ragdolls spawned a pace apart as the game spawns them.
std::unique_ptr<Harness> street(int count) {
    std::unique_ptr<Harness> game = makeBenchGame();
    Scene& scene = game->scene();
    Object& ground = scene.createObject("Ground");
    ground.setPosition({0, -0.5f, 0});
    ground.add<BoxCollider>().setSize({100, 1, 100});
    const std::shared_ptr<const JsonTemplate> ragdoll = game->scenes().templates().find("ragdoll");
    for (int i = 0; i < count; ++i)
        scene.spawn(*ragdoll, {i * 1.5f - 7.0f, 0, 0}, glm::quat(1, 0, 0, 0));
    return game;
}

void BM_StreetFrameWhileBodiesFall(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Harness> game = street(count);
        state.ResumeTiming();
        // The first second and a half after the shots, while the bodies fall: 90 frames.
        game->frames(90);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StreetFrameWhileBodiesFall)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_StreetFrameWithBodiesAtRest(benchmark::State& state) {
    std::unique_ptr<Harness> game = street(static_cast<int>(state.range(0)));
    game->frames(600);  // ten seconds: every body lies still
    for (auto _ : state) game->world().frame(kFrameSeconds);
}
BENCHMARK(BM_StreetFrameWithBodiesAtRest)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace longshot

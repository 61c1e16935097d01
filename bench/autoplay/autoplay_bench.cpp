// What a mission costs the machine without drawing: one 1/40 s frame of each chapter-one
// mission while its people go about their business (the busiest mission is the largest of
// them), and entering the first mission of a game and a later one. The whole autoplay's pace
// is in bench/roads.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autoplay/autoplay.h"
#include "mission/general.h"
#include "platform/core/random.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

void BM_MissionFrame(benchmark::State& state) {
    const int mission = static_cast<int>(state.range(0));
    std::unique_ptr<Harness> game = makeBenchGame();
    setRandomSeed(1);
    if (!enterMission(*game, mission)) {
        state.SkipWithError("the mission scene did not load");
        return;
    }
    for (auto _ : state) {
        game->world().frame(kFrameSeconds);
        // Nobody shoots here, so a target gets away in the end: the mission starts again.
        if (General::complete || General::fail || game->world().timeScale() == 0.0) {
            state.PauseTiming();
            enterMission(*game, mission);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MissionFrame)->DenseRange(1, 21)->Unit(benchmark::kMicrosecond);

// Entering the first mission of a game: the mission scene read and built for the first time,
// its walkable mesh taken up from the baked file. The new game itself is not timed.
void BM_FirstMissionLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Harness> game = makeBenchGame();
        state.ResumeTiming();
        if (!enterMission(*game, 1)) state.SkipWithError("the mission scene did not load");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstMissionLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Entering the next mission after one was played, as the autoplay and the mission board do.
void BM_LaterMissionLoad(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeBenchGame();
    if (!enterMission(*game, 1)) state.SkipWithError("the mission scene did not load");
    int mission = 1;
    for (auto _ : state) {
        mission = mission % 21 + 1;
        if (!enterMission(*game, mission)) state.SkipWithError("the mission scene did not load");
    }
}
BENCHMARK(BM_LaterMissionLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace longshot

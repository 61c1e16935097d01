// What a mission costs the machine without drawing: one 1/40 s frame of each chapter-one
// mission while its people go about their business (the busiest mission is the largest of
// them), entering the first mission of a game and a later one, and the whole autoplay's pace
// in game seconds played per wall second, for chapter one and for each region.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/marksman.h"
#include "app/game_classes.h"
#include "mission/general.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/campaign_rules.h"

namespace longshot {
namespace {

std::unique_ptr<Harness> makeGame() {
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
    // As the headless autoplay plays: nobody listens, so no sound is mixed.
    HarnessOptions setup;
    setup.recordSamples = false;
    return std::make_unique<Harness>(setup);
}

void BM_MissionFrame(benchmark::State& state) {
    const int mission = static_cast<int>(state.range(0));
    std::unique_ptr<Harness> game = makeGame();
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
        std::unique_ptr<Harness> game = makeGame();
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
    std::unique_ptr<Harness> game = makeGame();
    if (!enterMission(*game, 1)) state.SkipWithError("the mission scene did not load");
    int mission = 1;
    for (auto _ : state) {
        mission = mission % 21 + 1;
        if (!enterMission(*game, mission)) state.SkipWithError("the mission scene did not load");
    }
}
BENCHMARK(BM_LaterMissionLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_WholeAutoplay(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeGame();
    double gameSeconds = 0.0;
    for (auto _ : state) {
        setRandomSeed(1);
        for (int mission = 1; mission <= 21; ++mission)
            gameSeconds += playMission(*game, mission, AutoplayGoal::Win).gameSeconds;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeAutoplay)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A region's levels, each entered through its board, at the same measure: the train yard (1)
// and the destroyed city (3), the regions with a mission scene.
void BM_RegionAutoplay(benchmark::State& state) {
    const auto region = static_cast<Region>(state.range(0));
    const int levels = static_cast<int>(campaignOf(region).levels.size());
    std::unique_ptr<Harness> game = makeGame();
    double gameSeconds = 0.0;
    for (auto _ : state) {
        setRandomSeed(1);
        for (int level = 1; level <= levels; ++level)
            gameSeconds += playMission(*game, level, AutoplayGoal::Win, region).gameSeconds;
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RegionAutoplay)
    ->ArgName("region")
    ->Arg(1)
    ->Arg(3)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace longshot

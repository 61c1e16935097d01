// The autoplay's roads played whole in one game, as `longshot --headless --autoplay`
// plays them, in game seconds played per wall second: the 21 chapter-one missions entered
// through the mission shortcut, the same 21 through the front door (menu, board, energy, the
// waits for it), and each region's levels through its board.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/front_door_route.h"
#include "platform/core/random.h"
#include "progress/campaign_rules.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

void playRoad(benchmark::State& state, const AutoplayOptions& road) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Harness> game = makeBenchGame();
        setRandomSeed(1);
        std::ostringstream lines;
        state.ResumeTiming();
        const int status =
            road.viaMenu ? runAutoplayViaMenu(*game, road, lines) : runAutoplay(*game, road, lines);
        state.PauseTiming();
        if (status != 0) state.SkipWithError("a mission did not go as asked");
        gameSeconds += reportedGameSeconds(lines.str());
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

void BM_WholeAutoplay(benchmark::State& state) {
    playRoad(state, AutoplayOptions{});
}
BENCHMARK(BM_WholeAutoplay)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ViaMenuAutoplay(benchmark::State& state) {
    AutoplayOptions road;
    road.viaMenu = true;
    playRoad(state, road);
}
BENCHMARK(BM_ViaMenuAutoplay)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// A region's levels, each entered through its board: the benchmark's argument is the region's
// "selectedregion" number.
void BM_RegionAutoplay(benchmark::State& state) {
    AutoplayOptions road;
    road.region = static_cast<Region>(state.range(0));
    road.lastMission = static_cast<int>(campaignOf(road.region).levels.size());
    playRoad(state, road);
}
BENCHMARK(BM_RegionAutoplay)
    ->ArgName("region")
    ->DenseRange(1, 3)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longshot

// The autoplay's three roads played whole in one game, as `longshot --headless --autoplay`
// plays them, in game seconds played per wall second: the 21 chapter-one missions entered
// through the mission shortcut, the same 21 through the front door (menu, board, energy, the
// waits for it), and the train yard's 15 levels through the region board.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/front_door_route.h"
#include "platform/core/random.h"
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

void BM_TrainYardAutoplay(benchmark::State& state) {
    AutoplayOptions road;
    road.region = Region::kTrainYard;
    road.lastMission = 15;
    playRoad(state, road);
}
BENCHMARK(BM_TrainYardAutoplay)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longshot

// What the main menu costs a frame with the chapter-one board open: the menu and the board
// re-apply their labels, the 21 tints, the top bar and the energy display on every frame, the
// 20 locks when the store changed. With nobody listening, as the autoplay through the front door
// waits for energy on it (a mix of the sound would cost more than the menu itself).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/harness/harness.h"
#include "progress/keys.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

std::unique_ptr<Harness> makeMenu(bool boardOpen) {
    std::unique_ptr<Harness> game = makeBenchGame();
    game->store().writeInt(keys::kInit, 1);
    game->store().writeInt(keys::kNextMission, 8);
    if (!game->loadScene(SceneId::byName("UI_MainMenu"))) return nullptr;
    game->frames(2);
    if (boardOpen && !game->gestures().tap("Canvas/Main/MissionCard/Play").empty()) return nullptr;
    return game;
}

void BM_MainMenuFrame(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeMenu(state.range(0) == 1);
    if (!game) {
        state.SkipWithError("the main menu did not load");
        return;
    }
    for (auto _ : state) game->world().frame(1.0 / 40.0);
}
// 0: the menu; 1: the board open over it.
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace longshot

// What the main menu costs a frame with the chapter-one board open: the menu and the board
// re-apply their labels, the 21 tints, the 20 locks, the top bar and the energy display on every
// frame. And one frame of autoplay through the front door's menu while it waits for energy.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_classes.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "progress/keys.h"

namespace longshot {
namespace {

std::unique_ptr<Harness> makeMenu(bool boardOpen) {
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
    auto game = std::make_unique<Harness>();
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

// Entering a chapter-one mission, in its three parts: reading and parsing the mission scene's
// file, building its objects from the parsed file, and the first frame (the mission before it
// torn down, the new one taken in by physics, navigation and the interface, its behaviours
// created and started). Parse and build are what the loading scene waits for; the first frame
// is the frame the mission appears on.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/frame_length.h"
#include "platform/scene/json_file.h"
#include "platform/scene/scene_files.h"
#include "platform/store/progress_store.h"
#include "progress/keys.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

const SceneId kMissionScene = SceneId::byName("chapter_one");

std::string missionSceneFile(Harness& game) {
    return game.scenes().sceneFile(*game.scenes().table().find(kMissionScene));
}

void BM_MissionEntryParse(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeBenchGame();
    const std::string file = missionSceneFile(*game);
    for (auto _ : state) benchmark::DoNotOptimize(readJsonFile(file));
}
BENCHMARK(BM_MissionEntryParse)->Unit(benchmark::kMillisecond);

// A later mission's build: the scene library has seen the file before.
void BM_MissionEntryBuild(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeBenchGame();
    game->store().writeInt(keys::kCurrentMission, 1);
    std::unique_ptr<Scene> warm = game->scenes().build(game->world(), kMissionScene);
    if (!warm) {
        state.SkipWithError("the mission scene did not build");
        return;
    }
    warm.reset();
    for (auto _ : state) {
        std::unique_ptr<Scene> built = game->scenes().build(game->world(), kMissionScene);
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MissionEntryBuild)->Unit(benchmark::kMillisecond);

void BM_MissionEntryFirstFrame(benchmark::State& state) {
    std::unique_ptr<Harness> game = makeBenchGame();
    int mission = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mission = mission % 21 + 1;
        game->store().writeInt(keys::kCurrentMission, mission);
        std::unique_ptr<Scene> built = game->scenes().build(game->world(), kMissionScene);
        if (!built) {
            state.SkipWithError("the mission scene did not build");
            break;
        }
        state.ResumeTiming();
        game->world().replaceScene(std::move(built));
        game->world().frame(kFrameSeconds);
    }
}
BENCHMARK(BM_MissionEntryFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longshot

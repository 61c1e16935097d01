// Drawing time of the game's own views at 1280 x 720 off screen, at the platform quality
// levels of the low, medium and high choices (0, 2 and 4): chapter one's first mission as it
// opens, through the scope on the man in the red cap (the screenshots' aimed scenario), the
// bullet camera chasing the shot, and the completed panel over the impact view. Each view is
// set up by playing the mission headless as a player would; every iteration then draws that
// moment once, finished on the graphics side (glFinish), so that only the drawing is timed;
// work_ms is what a frame costs the processor in every thread.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/render/display_settings.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_targets.h"
#include "platform/scripted/scenario.h"
#include "platform/ui/ui_system.h"
#include "platform/window/game_window.h"

#include "bench_gl.h"
#include "support/bench_game.h"

namespace longshot {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};

enum class View { Play, Scoped, BulletCamera, Completed };

// The scenario that leaves the mission in `view` with the quality `choice` (1 low .. 3 high).
std::string viewScript(View view, int choice) {
    std::ostringstream script;
    script << "set flag MainMenu.qualityLevel " << choice << '\n';
    if (view == View::Play) {
        script << "store set int currentmission 1\nscene chapter_one\nframes 30\n";
        return script.str();
    }
    script << std::ifstream(LONGSHOT_AIMED_SCENARIO).rdbuf() << '\n';
    // The frames after the shot of the screenshots' bullet chase and completed panel.
    if (view == View::BulletCamera) script << "tap Canvas/Controls/Fire\nframes 330\n";
    if (view == View::Completed) script << "tap Canvas/Controls/Fire\nframes 700\n";
    return script.str();
}

void BM_GameView(benchmark::State& state) {
    const View view = static_cast<View>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    std::string whyNot;
    GameWindow* window = benchWindow(whyNot);
    std::unique_ptr<GlRenderer> renderer =
        window ? GlRenderer::create(window->dialect(), whyNot) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no OpenGL: " + whyNot).c_str());
        return;
    }
    const std::unique_ptr<Harness> made = makeBenchGame();
    Harness& game = *made;
    game.ui().setScreenSize(glm::vec2(kScreen));
    setRandomSeed(1);
    std::istringstream script(viewScript(view, level / 2 + 1));
    std::ostringstream printed, errors;
    // The mission logs its shots; a benchmark's output is its table.
    const LogSink previousLog = setLogSink([](LogLevel, std::string_view) {});
    const int played = ScenarioRunner(game, printed).run(script, "view", errors);
    setLogSink(previousLog);
    if (played != 0) {
        state.SkipWithError(("the view could not be set up: " + errors.str()).c_str());
        return;
    }
    if (displaySettings().qualityLevel() != level) {
        state.SkipWithError("the mission did not apply the quality choice");
        return;
    }

    ColorDepthTarget output;
    output.resize(kScreen, 0);
    renderer->setOutput(kScreen, output.framebuffer());
    for (int i = 0; i < 3; ++i) renderer->render(game.scene(), &game.ui());  // warm: buffers
    renderer->finish();
    const double workStart = processCpuSeconds();
    for (auto _ : state) {
        renderer->render(game.scene(), &game.ui());
        renderer->finish();
    }
    state.counters["work_ms"] = benchmark::Counter((processCpuSeconds() - workStart) * 1000.0,
                                                   benchmark::Counter::kAvgIterations);
    const FrameScene& frame = renderer->lastFrame();
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
    state.counters["cameras"] = static_cast<double>(frame.cameras.size());
}
BENCHMARK(BM_GameView)
    ->ArgNames({"view", "quality"})
    // Views: 0 play, 1 scoped, 2 bullet camera, 3 completed panel.
    ->ArgsProduct({{0, 1, 2, 3}, {0, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    // As in the mission frame: the rasteriser's threads do the work, the main thread waits.
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace longshot

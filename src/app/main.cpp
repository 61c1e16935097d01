// longshot: the game in a window, or headless for scenarios and the autoplay bot.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game_classes.h"
#include "app/game_services.h"
#include "app/headless_game.h"
#include "app/options.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/harness/scenario.h"
#include "platform/navigation/nav_bake.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_files.h"
#include "platform/window/windowed_game.h"

namespace longshot {
namespace {

int runScript(const Options& options) {
    // A folder opens as a stream that reads nothing, which would run no line and pass.
    std::error_code notAFolder;
    std::ifstream script;
    if (!std::filesystem::is_directory(options.script, notAFolder)) script.open(options.script);
    if (!script.is_open()) {
        std::cerr << "longshot: cannot open script " << options.script << '\n';
        return 2;
    }
    // A scenario plays in a data folder of its own unless one is named.
    HarnessOptions setup;
    setup.contentFolder = options.contentFolder;
    setup.dataFolder = options.dataFolder;
    setup.locale = options.locale;
    chooseServices(options, setup);
    Harness harness(setup);
    installHouseAdverts(harness, options);
    ScenarioRunner runner(harness, std::cout);
    return runner.run(script, options.script, std::cerr);
}

int runScreenshot(const Options& options) {
    HarnessOptions setup;
    setup.contentFolder = options.contentFolder;
    setup.dataFolder = options.dataFolder;
    setup.locale = options.locale;
    chooseServices(options, setup);
    Harness harness(setup);
    installHouseAdverts(harness, options);
    ScreenshotOptions shot{
        options.screenshot, options.scene, options.frames, {options.width, options.height}};
    shot.shown = options.shown;
    return takeScreenshot(harness.world(), shot);
}

int runInWindow(const Options& options) {
    HarnessOptions setup = playerSetup(options);
    setup.soundDevice = true;
    Harness game(setup);
    installHouseAdverts(game, options);
    // The start scene, or the one named (to open a screen straight away).
    const SceneId start =
        options.scene.empty() ? SceneId::byIndex(0) : SceneId::byName(options.scene);
    if (!game.loadScene(start)) return 1;
    WindowedGameOptions window;
    window.fullscreen = options.fullscreen;
    window.showFrameRate = options.showFps;
    return runWindowed(game.world(), window);
}

int bakeNavigation(const Options& options) {
    const std::string content =
        options.contentFolder.empty() ? defaultContentFolder() : options.contentFolder;
    SceneFiles scenes(content);
    const NavigationWorld navigation;
    return bakeSceneMeshes(scenes, navigation, bakedMeshFolder(content), std::cout);
}

bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    using namespace longshot;
    std::string error;
    const std::optional<Options> options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "longshot: " << error << '\n' << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
    registerGameClasses(classRegistry());
    if (options->seed) setRandomSeed(*options->seed);

    try {
        if (options->bakeNavigation) return bakeNavigation(*options);
        if (!options->script.empty()) return runScript(*options);
        if (!options->screenshot.empty()) return runScreenshot(*options);
        if (!options->headless) {
            if (displayAvailable()) return runInWindow(*options);
            logWarning("no display to open a window on; playing headless");
        }
        return runHeadlessGame(*options, std::cout);
    } catch (const SceneError& failure) {
        std::cerr << "longshot: " << failure.what() << '\n';
        return 1;
    }
}

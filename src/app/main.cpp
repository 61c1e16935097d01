// longshot: the game in a window, or headless for scenarios and the autoplay bot.
#include <fstream>
#include <iostream>

#include "app/game_classes.h"
#include "app/headless_game.h"
#include "app/options.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/harness/scenario.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_error.h"

namespace longshot {
namespace {

int runScript(const Options& options) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "longshot: cannot open script " << options.script << '\n';
        return 2;
    }
    // A scenario plays in a data folder of its own unless one is named.
    HarnessOptions setup;
    setup.contentFolder = options.contentFolder;
    setup.dataFolder = options.dataFolder;
    setup.locale = options.locale;
    Harness harness(setup);
    ScenarioRunner runner(harness, std::cout);
    return runner.run(script, options.script, std::cerr);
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
        if (!options->script.empty()) return runScript(*options);
        if (!options->screenshot.empty()) {
            std::cerr << "longshot: this build has no renderer yet, so no screenshot\n";
            return 2;
        }
        if (!options->headless) logWarning("this build has no window yet; playing headless");
        return runHeadlessGame(*options, std::cout);
    } catch (const SceneError& failure) {
        std::cerr << "longshot: " << failure.what() << '\n';
        return 1;
    }
}

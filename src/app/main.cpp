// longshot: the game in a window, or headless for scenarios, screenshots and the autoplay bot.
#include <exception>
#include <iostream>

#ifndef __EMSCRIPTEN__
#include <malloc.h>
#endif

#include "app/autoplay_jobs.h"
#include "app/game_classes.h"
#include "app/options.h"
#include "app/runs.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/class_registry.h"
#include "platform/store/data_folder.h"
#include "platform/window/game_window.h"

int main(int argc, char** argv) {
    using namespace longshot;
#ifndef __EMSCRIPTEN__
    // Every scene change tears a scene down and builds the next: the memory freed stays in the
    // process for it, instead of going back to the system and being faulted in again.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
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
    if (options->describeClasses) {
        std::cout << classRegistry().listing().dump(1) << '\n';
        return 0;
    }
    if (options->seed) setRandomSeed(*options->seed);
    // Folders of runs that were killed or crashed before they could clean up.
    removeAbandonedTemporaryFolders();

    // Every failure ends here, so that what the run made (its data folder) is cleaned up.
    try {
        if (options->bakeNavigation) return runNavigationBake(*options, std::cout);
        if (!options->exportProgress.empty())
            return runProgressExport(*options, std::cout, std::cerr);
        if (!options->importProgress.empty())
            return runProgressImport(*options, std::cout, std::cerr);
        if (!options->screenshot.empty()) return runScreenshot(*options, std::cout);
        if (!options->script.empty()) return runScenario(*options, std::cout);
        if (options->watch) {
            if (displayAvailable()) return runAutoplayGame(*options, std::cout);
            logWarning("no display to watch the autoplay on; playing headless");
            Options unwatched = *options;
            unwatched.watch = false;
            return runAutoplayGame(unwatched, std::cout);
        }
        if (!options->headless) {
            if (displayAvailable()) return runInWindow(*options);
            logWarning("no display to open a window on; playing headless");
        }
        if (options->jobs > 0) return runAutoplayJobs(*options, runAutoplayGame, std::cout);
        return runAutoplayGame(*options, std::cout);
    } catch (const std::exception& failure) {
        std::cerr << "longshot: " << failure.what() << '\n';
        return 1;
    }
}

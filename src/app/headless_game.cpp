#include "app/headless_game.h"

#include <ostream>

#include "platform/harness/harness.h"
#include "platform/store/data_folder.h"

namespace longshot {

HarnessOptions playerSetup(const Options& options) {
    HarnessOptions setup;
    setup.contentFolder = options.contentFolder;
    setup.dataFolder =
        options.dataFolder.empty() ? defaultDataFolder().string() : options.dataFolder;
    setup.locale = options.locale;
    setup.systemClock = true;
    setup.developerKeys = options.devKeys;
    return setup;
}

int runHeadlessGame(const Options& options, std::ostream& out) {
    Harness game(playerSetup(options));
    if (!game.loadScene(SceneId::byIndex(0))) return 1;
    // Until the missions are in, the game runs its start scene for a while and says so.
    constexpr double kRunSeconds = 5.0;
    game.seconds(kRunSeconds);
    out << "autoplay: scene \"" << game.scene().name() << "\" ran " << kRunSeconds
        << " s headless; no mission scene to play yet\n";
    return 0;
}

}  // namespace longshot

#include "app/headless_game.h"

#include <cstdlib>
#include <ostream>

#include "platform/harness/harness.h"

namespace longshot {

std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/longshot";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/longshot";
}

int runHeadlessGame(const Options& options, std::ostream& out) {
    Harness game({options.contentFolder,
                  options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder, nullptr});
    if (!game.loadScene(SceneId::byIndex(0))) return 1;
    // Until the missions are in, the game runs its start scene for a while and says so.
    constexpr double kRunSeconds = 5.0;
    game.seconds(kRunSeconds);
    out << "autoplay: scene \"" << game.scene().name() << "\" ran " << kRunSeconds
        << " s headless; no mission scene to play yet\n";
    return 0;
}

}  // namespace longshot

/*
 * Builds a harness from the options and lets the autoplay bot play the chosen range of missions in
 * it, handing back the bot's result. The bot's run starts from the player's setup and changes it
 * before the harness is made.
 */
#include "app/headless_game.h"

#include <ostream>

#include "app/autoplay/autoplay.h"
#include "app/game_services.h"
#include "platform/harness/harness.h"
#include "platform/store/data_folder.h"

namespace longshot {

HarnessOptions playerSetup(const Options& options) {
    HarnessOptions setup;
    setup.contentFolder = options.contentFolder;
    // No folder named means the player's default one here; runHeadlessGame puts the bare option
    // back, so its run never uses this default.
    setup.dataFolder =
        options.dataFolder.empty() ? defaultDataFolder().string() : options.dataFolder;
    setup.locale = options.locale;
    setup.systemClock = true;
    setup.developerKeys = options.devKeys;
    chooseServices(options, setup);
    return setup;
}

int runHeadlessGame(const Options& options, std::ostream& out) {
    HarnessOptions setup = playerSetup(options);
    setup.dataFolder = options.dataFolder;  // empty: a fresh folder, removed afterwards
    setup.recordSamples = false;            // nobody listens to the bot's game
    Harness game(setup);
    AutoplayOptions autoplay;
    autoplay.firstMission = options.firstMission;
    autoplay.lastMission = options.lastMission;
    autoplay.goal = options.goal;
    return runAutoplay(game, autoplay, out);
}

}  // namespace longshot

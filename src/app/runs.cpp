#include "app/runs.h"

#include <fstream>
#include <iostream>

#include "app/autoplay/autoplay.h"
#include "app/game_setup.h"
#include "platform/scripted/scenario.h"
#include "platform/window/windowed_game.h"

namespace longshot {

int runInWindow(const Options& options) {
    Game game(playerSetup(options));
    installHouseAdverts(game);
    if (!game.loadScene(SceneId::byIndex(0))) return 1;
    return runWindowed(game.world(), {options.fullscreen});
}

int runScenario(const Options& options, std::ostream& out) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "longshot: cannot open script " << options.script << '\n';
        return 2;
    }
    ScriptedGame game(scriptedSetup(options));
    installHouseAdverts(game.game());
    ScenarioRunner runner(game, out);
    return runner.run(script, options.script, std::cerr);
}

int runScreenshot(const Options& options) {
    ScriptedGame game(scriptedSetup(options));
    installHouseAdverts(game.game());
    return takeScreenshot(game.world(), {options.screenshot, options.scene, options.frames});
}

int runAutoplayGame(const Options& options, std::ostream& out) {
    ScriptedGameSetup setup = scriptedSetup(options);
    // The bot plays on the device's clock, and spends nothing through the developer keys.
    setup.systemClock = true;
    setup.developerKeys = options.devKeys;
    ScriptedGame game(setup);
    AutoplayOptions autoplay;
    autoplay.firstMission = options.firstMission;
    autoplay.lastMission = options.lastMission;
    autoplay.goal = options.goal;
    return runAutoplay(game, autoplay, out);
}

}  // namespace longshot

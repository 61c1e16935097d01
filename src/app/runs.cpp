#include "app/runs.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/front_door_route.h"
#include "app/game_setup.h"
#include "app/online_services.h"
#include "platform/navigation/nav_bake.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/scene_files.h"
#include "platform/scripted/scenario.h"
#include "platform/window/windowed_game.h"

namespace longshot {

int runInWindow(const Options& options) {
    Game game(playerSetup(options));
    installHouseAdverts(game);
    OnlineServices online(game.world(), gameContentFolder(options));
    // The window opens with the splash, which goes on to the main menu, or with the scene named
    // (to open a screen straight away).
    const SceneId start =
        options.scene.empty() ? SceneId::byName("splash") : SceneId::parse(options.scene);
    if (!game.loadScene(start)) return 1;
    WindowedGameOptions window;
    window.title = "Longshot";
    window.fullscreen = options.fullscreen;
    window.showFrameRate = options.showFps;
    return runWindowed(game.world(), window);
}

namespace {

// Plays the scenario file in the game; 2 when it cannot be read, else the scenario's own code.
int playScript(ScriptedGame& game, const std::string& file, std::ostream& out) {
    // A folder opens as a stream that reads nothing, which would run no line and pass.
    std::error_code notAFolder;
    std::ifstream script;
    if (!std::filesystem::is_directory(file, notAFolder)) script.open(file);
    if (!script.is_open()) {
        std::cerr << "longshot: cannot open script " << file << '\n';
        return 2;
    }
    ScenarioRunner runner(game, out);
    return runner.run(script, file, std::cerr);
}

}  // namespace

int runScenario(const Options& options, std::ostream& out) {
    ScriptedGame game(scriptedSetup(options));
    installHouseAdverts(game.game());
    return playScript(game, options.script, out);
}

int runScreenshot(const Options& options, std::ostream& out) {
    ScriptedGame game(scriptedSetup(options));
    installHouseAdverts(game.game());
    // A scenario first sets the picture up (a shot fired, a panel opened); the screenshot then
    // draws the scene it left.
    if (!options.script.empty()) {
        if (const int played = playScript(game, options.script, out); played != 0) return played;
    }
    ScreenshotOptions shot;
    shot.file = options.screenshot;
    shot.scene = options.scene;
    shot.frames = options.frames;
    shot.size = {options.width, options.height};
    shot.shown = options.shown;
    return takeScreenshot(game.world(), shot);
}

int runAutoplayGame(const Options& options, std::ostream& out) {
    ScriptedGameSetup setup = scriptedSetup(options);
    // The bot plays on the device's clock, and spends nothing through the developer keys.
    setup.systemClock = true;
    setup.developerKeys = options.devKeys;
    setup.recordSamples = false;  // nobody listens to the bot's game but through --sound-out
    setup.watched = options.watch;
    ScriptedGame game(setup);
    std::optional<WatchedWorld> watched;
    if (options.watch) {
        WindowedGameOptions window;
        window.title = "Longshot - autoplay";
        window.fullscreen = options.fullscreen;
        window.showFrameRate = options.showFps;
        watched.emplace(game.world(), window);
        if (!watched->ready()) return 1;
    }
    AutoplayOptions autoplay;
    autoplay.firstMission = options.firstMission;
    autoplay.lastMission = options.lastMission;
    autoplay.goal = options.goal;
    autoplay.viaMenu = options.viaMenu;
    autoplay.region = options.region;
    return autoplay.viaMenu ? runAutoplayViaMenu(game, autoplay, out)
                            : runAutoplay(game, autoplay, out);
}

int runNavigationBake(const Options& options, std::ostream& out) {
    const std::string content = gameContentFolder(options).string();
    SceneFiles scenes(content);
    const NavigationWorld navigation;
    return bakeSceneMeshes(scenes, navigation, bakedMeshFolder(content), out);
}

}  // namespace longshot

// Running a world in a window: the game loop of `longshot`, a world shown while something else
// steps it (the watched autoplay), and screenshots of a scene drawn off screen. Each uses the
// world's input and user-interface systems when it has them and brings its own for the run
// when it has not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace longshot {

class World;

struct WindowedGameOptions {
    std::string title;
    bool fullscreen = false;
    glm::ivec2 size{1280, 720};
    // Once a second, the frame rate and frame work time in the title and on the log.
    bool showFrameRate = false;
};

// Plays the world's current scene (and the scenes it changes to) until the window is closed
// or the game asks to quit. Returns the process exit code: 0, or 1 when no window could open.
int runWindowed(World& world, const WindowedGameOptions& options = {});

// Shows in a window what the world draws while something else steps its frames (the autoplay
// bot, watched): every frame is presented and held to the frame rate the game asks for, with
// the readout of `showFrameRate`. The window's touches and keys are dropped, since whoever
// steps the frames plays; closing the window ends the showing and the frames go on unwatched.
class WatchedWorld {
public:
    WatchedWorld(World& world, const WindowedGameOptions& options);
    ~WatchedWorld();
    WatchedWorld(const WatchedWorld&) = delete;
    WatchedWorld& operator=(const WatchedWorld&) = delete;

    // False when no window or renderer could start (the reason is on the error log).
    bool ready() const;

private:
    class Showing;
    std::unique_ptr<Showing> showing_;
};

struct ScreenshotOptions {
    std::string file;   // PNG
    std::string scene;  // by name; empty: the current scene, or scene 0 when none is loaded
    int frames = 1;     // frames run (kFrameSeconds each) before the picture is taken
    glm::ivec2 size{1280, 720};
    // Objects (by path) shown once the scene has loaded: a panel to look at.
    std::vector<std::string> shown;
};

// Renders `frames` frames off screen and writes the last one. Returns 0, 1 when the scene
// cannot be loaded or the picture cannot be made or written (with a line on the error log).
int takeScreenshot(World& world, const ScreenshotOptions& options);

}  // namespace longshot

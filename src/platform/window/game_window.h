// The game's window on SDL2: resizable, landscape 1280 x 720 by default or fullscreen, with an
// OpenGL 3.3 core context (OpenGL ES 3.0 where only that is offered). It applies vertical
// sync and the screen-sleep switch when they change, and presents each frame.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/gl_shaders.h"

struct SDL_Window;

namespace longshot {

// Whether there is a display to open a window on: an X or Wayland display, or a browser's page.
bool displayAvailable();

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    // Hidden windows still carry a context: screenshots and tests draw off screen.
    bool hidden = false;
};

class GameWindow {
public:
    // Null, with the reason in `whyNot`, when no window or context can be made.
    static std::unique_ptr<GameWindow> open(const WindowOptions& options, std::string& whyNot);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    ShaderDialect dialect() const { return dialect_; }
    // Pixels to draw into (more than the window's size in points on dense screens).
    glm::ivec2 drawableSize() const;

    void setVerticalSync(bool on);
    void setScreenSleep(bool allowed);
    void present();
    void setTitle(const std::string& title);

private:
    GameWindow(SDL_Window* window, void* context, ShaderDialect dialect)
        : window_(window), context_(context), dialect_(dialect) {}

    SDL_Window* window_;
    void* context_;
    ShaderDialect dialect_;
    int swapInterval_ = -2;  // not yet set
    int screenSleep_ = -1;
};

}  // namespace longshot

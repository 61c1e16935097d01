// The SDL2 window and its OpenGL context.
#include "platform/window/game_window.h"

#include <SDL.h>

#include <cstdlib>

namespace longshot {

namespace {

// Opens an SDL window with an OpenGL context by trying the listed context kinds in order, desktop
// core 3.3 first and ES 3.0 second. The first kind that yields both a window and a context wins,
// and its shader dialect is kept in the window object. That object then owns both handles and a
// hold on SDL's video and events subsystems, which its destructor gives back. The switches for
// vertical sync and screen sleep remember their last value and call SDL only on a change.
struct ContextKind {
    int profile;
    int major;
    int minor;
    ShaderDialect dialect;
};

constexpr ContextKind kContextKinds[] = {
// A browser offers WebGL 2, which is OpenGL ES 3.0.
#ifndef __EMSCRIPTEN__
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, ShaderDialect::Desktop330},
#endif
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, ShaderDialect::Es300},
};

}  // namespace

bool displayAvailable() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#endif
}

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options, std::string& whyNot) {
    // Touches and the mouse each speak for themselves; SDL is not to copy one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    for (const ContextKind& kind : kContextKinds) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#ifdef __EMSCRIPTEN__
        // WebGL resolves multisamples only into a picture of the same format: the scene's
        // targets have an alpha channel, so the canvas needs one too.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
#endif
        SDL_Window* window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
        if (!window) {
            whyNot = SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            whyNot = SDL_GetError();
            SDL_DestroyWindow(window);
            continue;
        }
        return std::unique_ptr<GameWindow>(new GameWindow(window, context, kind.dialect));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
}

GameWindow::~GameWindow() {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    // Sound, if it is playing, keeps its own subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GameWindow::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return glm::max(size, glm::ivec2(1));
}

void GameWindow::setVerticalSync(bool on) {
    const int interval = on ? 1 : 0;
    // The field starts at -2, neither 0 nor 1, so the first call gets through whatever is asked.
    if (interval == swapInterval_) return;
    swapInterval_ = interval;
    SDL_GL_SetSwapInterval(interval);
}

void GameWindow::setScreenSleep(bool allowed) {
    if (screenSleep_ == (allowed ? 1 : 0)) return;
    screenSleep_ = allowed ? 1 : 0;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GameWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace longshot

// The window glue: systems borrowed or brought for the run, the paced loop, screenshots.
#include "platform/window/windowed_game.h"

#include <chrono>
#include <memory>
#include <optional>

#include "platform/core/frame_length.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/display_settings.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/gl_targets.h"
#include "platform/render/png_file.h"
#include "platform/ui/ui_system.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/frame_rate_meter.h"
#include "platform/window/game_window.h"
#include "platform/window/sdl_input_source.h"

#ifdef __EMSCRIPTEN__
#include "platform/window/browser_loop.h"
#endif

namespace longshot {

namespace {

// The clock's zero point is arbitrary, so only the difference between two calls means anything.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The window, the renderer (in the world's render turn unless whoever runs it draws), and the
// input and user-interface systems the world lacks, for as long as a run lasts.
class WindowRun {
public:
    // Each step needs the one before: the renderer needs the window's context, and the interface
    // system is given the input system. A failure returns early and leaves the later pointers
    // null, so check `ready()` before using any other member.
    WindowRun(World& world, const WindowOptions& options, bool drawsInRenderTurn = true)
        : world_(world), drawsInRenderTurn_(drawsInRenderTurn) {
        std::string whyNot;
        window_ = GameWindow::open(options, whyNot);
        if (!window_) {
            logError("cannot open a window: " + whyNot);
            return;
        }
        renderer_ = GlRenderer::create(window_->dialect(), whyNot);
        if (!renderer_) {
            logError("cannot start the renderer: " + whyNot);
            return;
        }
        input_ = world.system<InputSystem>();
        if (!input_) {
            ownInput_.emplace(world);
            input_ = &*ownInput_;
        }
        ui_ = world.system<UiSystem>();
        if (!ui_) {
            // This size is provisional; `setOutput` replaces it with the drawable's real pixels
            // before the first frame.
            ownUi_.emplace(world, *input_, glm::vec2(options.size));
            ui_ = &*ownUi_;
        }
        // Reached only once everything above has succeeded, so the destructor can use `renderer_`
        // as the sign that there is a system to remove.
        if (drawsInRenderTurn_) world.addSystem(*renderer_);
    }

    ~WindowRun() {
        // Teardown runs backwards: the world lets go of the renderer first, then the interface
        // goes before the input system it was built on.
        if (renderer_ && drawsInRenderTurn_) world_.removeSystem(*renderer_);
        ownUi_.reset();
        ownInput_.reset();
        renderer_.reset();  // while the context still exists
    }

    // The renderer is made only after the window, so this one pointer answers for both.
    bool ready() const { return renderer_ != nullptr; }
    GameWindow& window() { return *window_; }
    GlRenderer& renderer() { return *renderer_; }
    InputSystem& input() { return *input_; }

    // The output and the interface's screen follow the size of what is drawn to.
    void setOutput(glm::ivec2 size, GLuint framebuffer) {
        renderer_->setOutput(size, framebuffer);
        ui_->setScreenSize(glm::vec2(size));
    }

private:
    World& world_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    bool drawsInRenderTurn_ = true;
    InputSystem* input_ = nullptr;
    UiSystem* ui_ = nullptr;
    // Filled only when the world has no system of its own; `input_` and `ui_` point either here or
    // at the world's.
    std::optional<InputSystem> ownInput_;
    std::optional<UiSystem> ownUi_;
};

// Adds the frame that began at `workStart` to the meter, its work finished on the graphics side
// so that the time is the frame's own, and puts the readout on the log and in the title once a
// second.
void meterFrame(WindowRun& run, FrameRateMeter& meter, double workStart, const std::string& title) {
    run.renderer().finish();
    if (auto line = meter.addFrame(workStart, steadySeconds() - workStart)) {
        logInfo(*line);
        // Built from the plain title each time, so that readouts do not pile up in it.
        run.window().setTitle(title + " - " + *line);
    }
}

}  // namespace

int runWindowed(World& world, const WindowedGameOptions& options) {
    WindowRun run(world, {options.title, options.size, options.fullscreen, false});
    if (!run.ready()) return 1;
    SdlInputSource device(run.window().handle());
    // `device` lives only as long as this call, so the earlier source is put back before it goes.
    InputSource* previousSource = run.input().source();
    run.input().setSource(&device);

    FramePacer pacer;
    FrameRateMeter meter;
    const auto playFrame = [&](double realSeconds) {
        // The pacer's wait is over by now, because its result is this call's argument; the metered
        // time therefore leaves it out.
        const double workStart = steadySeconds();
        // Read again for each frame so that a resized window is followed; framebuffer 0 is the
        // window's own.
        run.setOutput(run.window().drawableSize(), 0);
        world.frame(realSeconds);
        run.window().present();
        if (options.showFrameRate) meterFrame(run, meter, workStart, options.title);
    };
    // Runs before each frame, so a setting changed during play takes effect on the next one. The
    // window ignores values that have not changed.
    const auto applySettings = [&] {
        const DisplaySettings& settings = displaySettings();
        run.window().setVerticalSync(settings.verticalSync());
        run.window().setScreenSleep(settings.screenSleep());
        return settings.targetFrameRate();
    };
#ifdef __EMSCRIPTEN__
    playInAnimationFrames(world, [&] {
        if (device.quitRequested() || world.quitRequested()) {
            run.input().setSource(previousSource);
            return false;
        }
        // The settings are applied on every callback, even when no frame is due and nothing is
        // played.
        if (const auto realSeconds = pacer.frameIfDue(applySettings())) playFrame(*realSeconds);
        return true;
    });
#else
    // Quitting is tested between frames, so the frame in which the game asks to quit is still
    // finished and presented.
    while (!device.quitRequested() && !world.quitRequested())
        playFrame(pacer.beginFrame(applySettings()));
    run.input().setSource(previousSource);
    return 0;
#endif
}

// The watched world's presenter: in the render turn it draws and shows the frame, keeps the
// window's events from piling up, and waits out the rest of the frame's share of time.
class WatchedWorld::Showing : public FrameSystem {
public:
    // The `false` keeps the renderer out of the world's systems: `onRender` calls it directly, so
    // that presenting follows drawing at once.
    Showing(World& world, const WindowedGameOptions& options)
        : world_(world),
          options_(options),
          run_(world, {options.title, options.size, options.fullscreen, false}, false) {
        if (!run_.ready()) return;
        events_.emplace(run_.window().handle());
        run_.setOutput(run_.window().drawableSize(), 0);
        world.addSystem(*this);
        workStart_ = steadySeconds();
    }
    ~Showing() override {
        if (run_.ready()) world_.removeSystem(*this);
    }

    bool ready() const { return run_.ready(); }

    void onRender(World& world) override {
        // The system stays registered after closing, so later frames pass through here undrawn and
        // without waiting.
        if (closed_) return;
        run_.renderer().onRender(world);
        run_.window().present();
        if (options_.showFrameRate) meterFrame(run_, meter_, workStart_, options_.title);
        // The collected events are never read; collecting them is what brings a close request to
        // light.
        scratch_.clear();
        events_->collect(scratch_);
        if (events_->quitRequested()) {
            closed_ = true;
            return;
        }
        // The wait comes after metering and before `workStart_` is taken again, so it counts
        // towards neither frame. Its result is unused, since whoever steps the world chooses the
        // frame lengths.
        pacer_.beginFrame(displaySettings().targetFrameRate());
        workStart_ = steadySeconds();
        // Sets the size for the next frame before the world steps it.
        run_.setOutput(run_.window().drawableSize(), 0);
    }

private:
    World& world_;
    WindowedGameOptions options_;
    WindowRun run_;
    // Optional because it needs the window's handle, which exists only once `run_` is ready.
    std::optional<SdlInputSource> events_;
    std::vector<InputEvent> scratch_;
    FramePacer pacer_;
    FrameRateMeter meter_;
    double workStart_ = 0.0;
    bool closed_ = false;
};

WatchedWorld::WatchedWorld(World& world, const WindowedGameOptions& options)
    : showing_(std::make_unique<Showing>(world, options)) {}

// Defined here because `Showing` is an incomplete type in the header, where `unique_ptr` could not
// delete it.
WatchedWorld::~WatchedWorld() = default;

bool WatchedWorld::ready() const {
    return showing_->ready();
}

int takeScreenshot(World& world, const ScreenshotOptions& options) {
    if (!options.scene.empty()) {
        if (!world.loadSceneNow(SceneId::parse(options.scene))) {
            logError("no scene " + SceneId::parse(options.scene).describe() +
                     " to take a screenshot of");
            return 1;
        }
    } else if (world.scene().buildIndex() < 0 && world.scene().rootCount() == 0) {
        // Only a world with neither a build index nor any root object gets here; a scene put
        // together in code is kept as it is.
        if (!world.loadSceneNow(SceneId::byIndex(0))) {
            logError("cannot load the start scene for a screenshot");
            return 1;
        }
    }
    // Done before any frame runs, so the shown objects take part in all of them. One unknown path
    // gives up the whole picture.
    for (const std::string& path : options.shown) {
        Object* object = world.scene().find(path);
        if (!object) {
            logError("screenshot: no object \"" + path + "\" to show");
            return 1;
        }
        object->setShown(true);
    }
    // The hidden window only supplies a context; its 64 x 64 size does not limit the picture,
    // which has its own target.
    WindowRun run(world, {"", {64, 64}, false, true});
    if (!run.ready()) return 1;
    // A side of zero or less becomes 1: 0 x 720 is drawn as 1 x 720.
    const glm::ivec2 size = glm::max(options.size, glm::ivec2(1));
    // Declared after `run`, so it is destroyed first, while the context still exists.
    ColorDepthTarget picture;
    picture.resize(size, 0);
    run.setOutput(size, picture.framebuffer());
    // A count of 0 or less still runs one frame, so there is something drawn to read back.
    for (int i = 0; i < std::max(options.frames, 1); ++i) world.frame(kFrameSeconds);
    std::string error;
    if (!writePng(options.file, run.renderer().readPixels(), size, error)) {
        logError("screenshot: " + error);
        return 1;
    }
    return 0;
}

}  // namespace longshot

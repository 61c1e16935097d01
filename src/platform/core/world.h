// The world: runs frames over the current scene, owns time and the time scale, changes scenes.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/frame_clock.h"
#include "platform/core/scene.h"

namespace longshot {

class World;

// A scene named by its build index, or by its name when the index is negative.
struct SceneId {
    int index = -1;
    std::string name;
    static SceneId byIndex(int index) { return {index, {}}; }
    static SceneId byName(std::string name) { return {-1, std::move(name)}; }
    // A build index when the text is a whole number ("2"), else a name.
    static SceneId parse(const std::string& text) {
        const bool number = !text.empty() && text.size() < 10 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        return number ? byIndex(std::stoi(text)) : byName(text);
    }
    std::string describe() const { return index >= 0 ? std::to_string(index) : '"' + name + '"'; }
};

// A load going on in the background; the loader steps it once per frame on the main thread.
class SceneLoadJob {
public:
    virtual ~SceneLoadJob() = default;
    // Does a little more work; returns the scene once it is fully built.
    virtual std::unique_ptr<Scene> step() = 0;
    virtual float progress() const = 0;  // 0 to 1
    virtual bool failed() const = 0;
};

// Where scenes come from (scene files, in the game).
class SceneLibrary {
public:
    virtual ~SceneLibrary() = default;
    // Builds the whole scene at once, or logs why not and returns null.
    virtual std::unique_ptr<Scene> build(World& world, const SceneId& id) = 0;
    virtual std::unique_ptr<SceneLoadJob> beginLoad(World& world, const SceneId& id) = 0;
};

// What a behaviour holds while an asynchronous load runs.
class AsyncSceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }

private:
    friend class World;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

// A part of the runtime that takes its turn in every frame (input, physics, store, render).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void onInput(World&) {}
    // A new scene is in place, before its objects are created.
    virtual void onSceneLoaded(World&, Scene&) {}
    // After the behaviours' fixed step: physics, then contacts.
    virtual void onPhysicsStep(World&, double /*stepSeconds*/) {}
    virtual void onEndOfFrame(World&) {}
    virtual void onRender(World&) {}
};

class World {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr int kMaxFixedStepsPerFrame = 8;
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    explicit World(SceneLibrary* library = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void frame(double realSeconds);

    // The real length of a frame that covers as much game time as a `frameSeconds` frame at
    // time scale 1, as far as the longest frame allows; `frameSeconds` itself at time scale 1
    // or more, or when time stands still. A run nobody watches in real time (the autoplay bot)
    // plays slowed time in fewer, longer frames this way, none of them coarser in game time,
    // or in fixed steps, than a frame at normal speed.
    static double evenlyPacedFrame(double frameSeconds, double timeScale);

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    // Game seconds of the current frame, or of one fixed step while fixed steps run.
    double frameTime() const { return inFixedStep_ ? kFixedStep : frameTime_; }
    double realFrameTime() const { return realFrameTime_; }
    const FrameClock& clock() const { return clock_; }

    Scene& scene() { return *scene_; }
    const Scene& scene() const { return *scene_; }
    void setLibrary(SceneLibrary* library) { library_ = library; }
    // Replaces the scene at once and begins it (start-up and tests). False when it failed.
    bool loadSceneNow(const SceneId& id);
    void replaceScene(std::unique_ptr<Scene> scene);
    // Replaces the scene at the start of the next frame.
    void loadScene(const SceneId& id);
    std::shared_ptr<const AsyncSceneLoad> loadSceneAsync(const SceneId& id);

    void addSystem(FrameSystem& system) {
        systems_.push_back(&system);
        systemsFound_.clear();
    }
    void removeSystem(FrameSystem& system);
    // The first system of kind T. Behaviours ask on every frame: each kind is looked for once
    // until systems come or go.
    template <class T>
    T* system() const {
        const std::type_info* kind = &typeid(T);
        for (const Found& found : systemsFound_)
            if (found.kind == kind) return static_cast<T*>(found.item);
        T* first = nullptr;
        for (FrameSystem* s : systems_)
            if ((first = dynamic_cast<T*>(s))) break;
        systemsFound_.push_back({kind, first});
        return first;
    }

    // Process-wide services that behaviours reach through their world (the progress store,
    // the device clock, the advertising service): provided by whoever builds the world. A few
    // of them, asked for on every frame: a short list is looked through, nothing hashed.
    template <class T>
    void provide(T& service) {
        const std::type_info* kind = &typeid(T);
        for (Found& found : services_)
            if (found.kind == kind) {
                found.item = &service;
                return;
            }
        services_.push_back({kind, &service});
    }
    template <class T>
    T* service() const {
        const std::type_info* kind = &typeid(T);
        for (const Found& found : services_)
            if (found.kind == kind) return static_cast<T*>(found.item);
        return nullptr;
    }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void changeSceneIfAsked();

    SceneLibrary* library_;
    FrameClock clock_;
    std::unique_ptr<Scene> scene_;
    // A system or service of one kind, kept as void so that any kind fits.
    struct Found {
        const std::type_info* kind;
        void* item;
    };
    std::vector<FrameSystem*> systems_;
    mutable std::vector<Found> systemsFound_;
    std::vector<Found> services_;
    double timeScale_ = 1.0;
    double frameTime_ = 0.0;
    double realFrameTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    std::unique_ptr<SceneId> pendingScene_;
    std::unique_ptr<SceneLoadJob> asyncJob_;
    std::shared_ptr<AsyncSceneLoad> asyncLoad_;
};

}  // namespace longshot

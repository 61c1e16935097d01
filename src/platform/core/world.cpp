/*
 * Drives the game one frame at a time over the single scene it owns: input, any scene change asked
 * for, fixed steps, the per-frame hooks, destruction, then the systems' closing turns. Game time
 * is real time, capped and scaled, and fills an accumulator that pays for the fixed steps.
 * loadScene and loadSceneAsync only note a request; later frames act on it right after input,
 * before they touch the scene.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace longshot {

World::World(SceneLibrary* library)
    : library_(library), scene_(std::make_unique<Scene>(*this, "", -1)) {
    scene_->begin();
}

World::~World() {
    // Objects' components detach from the systems while the world still stands.
    scene_.reset();
}

void World::removeSystem(FrameSystem& system) {
    std::erase(systems_, &system);
    // Cached results may point at the system just removed, so they are all looked up again.
    systemsFound_.clear();
}

double World::evenlyPacedFrame(double frameSeconds, double timeScale) {
    if (!(timeScale > 0.0) || timeScale >= 1.0) return frameSeconds;
    // At scale 0.5 a 1/60 s frame becomes 1/30 s; at 0.01 it stops at the 1/3 s cap. The outer max
    // keeps a frame already over the cap from being shortened.
    return std::max(frameSeconds, std::min(kMaxFrameSeconds, frameSeconds / timeScale));
}

void World::frame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    ++clock_.frame;
    realFrameTime_ = realSeconds;
    clock_.realTime += realSeconds;

    for (FrameSystem* system : systems_) system->onInput(*this);
    changeSceneIfAsked();
    Scene& scene = *scene_;

    frameTime_ = std::min(realSeconds, kMaxFrameSeconds) * timeScale_;
    clock_.gameTime += frameTime_;

    fixedAccumulator_ += frameTime_;
    int steps = 0;
    constexpr double kRounding = 1e-9;
    // A 1/3 s frame at scale 1 holds 16 whole steps: 8 run, and of the 0.1733 s left the fmod
    // below keeps 0.0133. The tolerance accepts a step that rounding left a hair short, which can
    // take the accumulator just under zero, hence the final clamp.
    while (fixedAccumulator_ + kRounding >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
        inFixedStep_ = true;
        scene.startPending();
        scene.runFixedStep();
        for (FrameSystem* system : systems_) system->onPhysicsStep(*this, kFixedStep);
        inFixedStep_ = false;
    }
    // A frame too long for the step limit drops the rest instead of catching up forever.
    if (steps == kMaxFixedStepsPerFrame)
        fixedAccumulator_ = std::fmod(fixedAccumulator_, kFixedStep);
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_);

    scene.startPending();
    scene.runFrame();
    scene.routines().resumeDue();
    scene.delayedCalls().runDue();
    scene.runLateFrame();
    scene.destroyPending();
    for (FrameSystem* system : systems_) system->onEndOfFrame(*this);
    for (FrameSystem* system : systems_) system->onRender(*this);
}

void World::changeSceneIfAsked() {
    if (pendingScene_) {
        // Copied and cleared before loading, so that a request made by the new scene's first hooks
        // is kept for the next frame.
        const SceneId id = *pendingScene_;
        pendingScene_.reset();
        loadSceneNow(id);
        return;
    }
    if (!asyncJob_) return;
    std::unique_ptr<Scene> loaded = asyncJob_->step();
    asyncLoad_->progress_ = std::clamp(asyncJob_->progress(), 0.0f, 1.0f);
    if (asyncJob_->failed()) {
        asyncLoad_->failed_ = true;
        asyncJob_.reset();
        return;
    }
    if (!loaded) return;
    asyncLoad_->progress_ = 1.0f;
    asyncLoad_->done_ = true;
    asyncJob_.reset();
    replaceScene(std::move(loaded));
}

bool World::loadSceneNow(const SceneId& id) {
    if (!library_) {
        logError("no scene library to load scene " + id.describe() + " from");
        return false;
    }
    std::unique_ptr<Scene> loaded = library_->build(*this, id);
    if (!loaded) return false;
    // Reached only with a built scene: a failed load leaves the current one running.
    replaceScene(std::move(loaded));
    return true;
}

void World::replaceScene(std::unique_ptr<Scene> scene) {
    // A load asked for by the old scene dies with it.
    asyncJob_.reset();
    // The old scene is gone before the systems hear of the new one, and they hear of it before
    // begin runs its hooks.
    scene_.reset();
    scene_ = std::move(scene);
    for (FrameSystem* system : systems_) system->onSceneLoaded(*this, *scene_);
    scene_->begin();
}

void World::loadScene(const SceneId& id) {
    pendingScene_ = std::make_unique<SceneId>(id);
}

std::shared_ptr<const AsyncSceneLoad> World::loadSceneAsync(const SceneId& id) {
    auto load = std::make_shared<AsyncSceneLoad>();
    std::unique_ptr<SceneLoadJob> job = library_ ? library_->beginLoad(*this, id) : nullptr;
    if (!job) {
        logError("cannot begin loading scene " + id.describe());
        load->failed_ = true;
        return load;
    }
    asyncJob_ = std::move(job);
    asyncLoad_ = load;
    return load;
}

}  // namespace longshot

// A mission world for tests: the fixture mission scene on the headless harness, driven through
// the same controls a player uses.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "characters/character_generic_handler.h"
#include "characters/characters_classes.h"
#include "mission/general.h"
#include "mission/mission_classes.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/animation/animation_classes.h"
#include "platform/animation/clip_library.h"
#include "platform/audio/audio_classes.h"
#include "platform/effects/effects_classes.h"
#include "platform/harness/harness.h"
#include "platform/navigation/navigation_classes.h"
#include "platform/physics/physics_classes.h"
#include "platform/render/render_classes.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/ui_classes.h"
#include "progress/keys.h"
#include "progress/progress_classes.h"

namespace longshot::testing {

// The game's registry, with the classes a mission scene uses (bound operations look their
// targets' classes up there).
inline ClassRegistry& missionRegistry() {
    static ClassRegistry& registry = []() -> ClassRegistry& {
        ClassRegistry& r = classRegistry();
        registerUiClasses(r);
        registerAudioClasses(r);
        registerPhysicsClasses(r);
        registerAnimationClasses(r);
        registerRenderClasses(r);
        registerEffectsClasses(r);
        registerNavigationClasses(r);
        registerProgressClasses(r);
        registerMissionClasses(r);
        registerCharactersClasses(r);
        return r;
    }();
    return registry;
}

class MissionWorld {
public:
    static constexpr double kFrame = kFrameSeconds;

    MissionWorld() : harness_(options()) {
        // The fixture borrows the game's animation clips.
        sharedClipLibrary().setFolder(LONGSHOT_CONTENT_DIR "/clips");
        store().writeFloat(keys::kSensitivity, 1.0f);
        store().writeInt(keys::kEnergy, 5);
    }

    // Stores the mission number and loads the fixture's mission scene.
    void play(int mission) {
        store().writeInt(keys::kCurrentMission, mission);
        ASSERT_TRUE(harness_.loadScene(SceneId::byName("mission")));
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            harness_.frames(
                1, evenPace ? World::evenlyPacedFrame(kFrame, world().timeScale()) : kFrame);
    }
    // Slowed time in the longer frames of a run nobody watches, as the autoplay bot plays.
    bool evenPace = false;
    // Frames until the game clock has moved on by this many game seconds, or until as many
    // frames have run as that takes at time scale 1 (a frozen or slowed world stops it early).
    void gameSeconds(double seconds) {
        const double until = world().clock().gameTime + seconds;
        const int frameLimit = static_cast<int>(std::ceil(seconds / kFrame)) + 1;
        for (int i = 0; i < frameLimit && world().clock().gameTime + 1e-9 < until; ++i) frames(1);
    }

    void tap(const std::string& path) { EXPECT_EQ(harness_.gestures().tap(path), "") << path; }
    void fire() { tap("Canvas/Controls/Fire"); }
    void key(const std::string& name) { EXPECT_EQ(harness_.gestures().key(name), "") << name; }
    void zoom(float value) {
        EXPECT_EQ(harness_.gestures().slider("Canvas/Controls/Zoom", value), "");
    }
    // Turns the view by dragging the touch pad: degrees to the right and up at sensitivity 1.
    void turn(float right, float up) {
        const float pixelsPerDegree = 1.0f / 0.1f;
        EXPECT_EQ(
            harness_.gestures().drag("cam", {right * pixelsPerDegree, -up * pixelsPerDegree}, 5),
            "");
    }

    // Drags the touch pad by this many screen pixels, right and down, over a few frames.
    void drag(glm::vec2 pixels) { EXPECT_EQ(harness_.gestures().drag("cam", pixels, 4), ""); }

    // The window loses the focus in the next frame.
    void loseFocus() {
        harness_.input().at(0, InputEvent::focusLost());
        frames(2);
    }

    World& world() { return harness_.world(); }
    Scene& scene() { return harness_.scene(); }
    UiSystem& ui() { return harness_.ui(); }
    ProgressStore& store() { return harness_.store(); }
    LocalAdvertising& adverts() { return harness_.adverts(); }

    Object& object(const std::string& path) {
        Object* found = scene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    bool shown(const std::string& path) { return object(path).shown(); }
    General& general() { return *object("GameController").get<General>(); }
    Player_Controller& player() { return *object("Player").get<Player_Controller>(); }
    CharacterGenericHandler& character(const std::string& path) {
        return *object(path).get<CharacterGenericHandler>();
    }
    std::size_t countNamed(const std::string& rootName) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            if (scene().root(i)->name() == rootName) ++count;
        return count;
    }

private:
    static HarnessOptions options() {
        HarnessOptions options;
        options.contentFolder = LONGSHOT_TEST_DATA_DIR "/content";
        options.registry = &missionRegistry();
        return options;
    }

    Harness harness_;
};

}  // namespace longshot::testing

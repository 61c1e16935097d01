// The game's own main-menu scene in a harness, with the whole game's classes, driven by taps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "campaign/region_selection.h"
#include "frontend/main_menu.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/services/link_opener.h"
#include "platform/ui/label.h"
#include "process_fields/general_fields.h"
#include "progress/keys.h"
#include "support/held_scene_reads.h"

namespace longshot::testing {

inline void registerTheGameOnce() {
    static const bool registered = [] {
        registerGameClasses(classRegistry());
        return true;
    }();
    (void)registered;
}

inline constexpr const char* kMenu = "Canvas/Main";
inline constexpr const char* kBoard = "Canvas/Board";
inline constexpr const char* kStart = "Canvas/Board/Details/Start";
// Frames for a pop-up's opening transition to end.
inline constexpr int kPopUpFrames = 20;

// Counts the application's ends instead of ending the tests.
class RecordedQuit : public QuitService {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

// The names of the scenes that came in, in order.
class SceneLog : public FrameSystem {
public:
    void onSceneLoaded(World&, Scene& scene) override { names.push_back(scene.name()); }
    std::vector<std::string> names;
};

class FrontDoor : public ::testing::Test {
protected:
    FrontDoor() {
        registerTheGameOnce();
        // Process-wide fields outlive scenes, and tests share one process.
        GeneralFields::nextBool = false;
        MainMenuFields::leveltoload = 0;
        MainMenuFields::qualityLevel = 0;
        MainMenuFields::sensitivity = 0.0f;
        RegionSelection::selectedMission = 0;
        harness_ = std::make_unique<Harness>();
        harness_->world().addSystem(scenes_);
        // Scene files are read when a test lets them, so a load can be watched as it goes.
        harness_->scenes().setBackgroundReader(reads_.reader());
        // Energy as a test sets it, with no first grant or refill by the clock.
        store().writeInt(keys::kFirstEnergy, 1);
        store().writeInt(keys::kEnergy, 10);
        store().writeText(keys::kEnergyTime, harness_->clock().nowText());
    }

    Harness& harness() { return *harness_; }
    ProgressStore& store() { return harness_->store(); }
    std::int32_t stored(std::string_view key) { return store().readInt(key); }

    // A returning player who claimed the gift long ago.
    void claimedBefore() {
        store().writeInt(keys::kInit, 1);
        store().writeInt(keys::kQuality, 1);
        store().writeFloat(keys::kSensitivity, 3.0f);
        store().writeFloat(keys::kVolume, 0.5f);
        store().writeInt(keys::kNextMission, 1);
    }

    void openMenu() {
        ASSERT_TRUE(harness_->loadScene(SceneId::byName("UI_MainMenu")));
        harness_->frames(2);
    }
    void tap(const std::string& path) { EXPECT_EQ(harness_->gestures().tap(path), "") << path; }
    // Opens the board with the play button and lets it settle.
    void openBoard() {
        tap("Canvas/Main/MissionCard/Play");
        harness_->frames(1);
    }
    // The board's button in slot K (which starts the mission placed there).
    void tapSlot(int slot) {
        tap("Canvas/Board/Strip/Content/Slot" + std::to_string(slot));
        harness_->frames(1);
    }

    Object* find(const std::string& path) { return harness_->scene().find(path); }
    bool shown(const std::string& path) {
        Object* object = find(path);
        return object && object->shown();
    }
    std::string text(const std::string& path) {
        Object* object = find(path);
        return object && object->get<Label>() ? object->get<Label>()->text : "<no label>";
    }
    MainMenu& menu() { return *find("Menu")->get<MainMenu>(); }
    RegionSelection& board() { return *find("Board")->get<RegionSelection>(); }
    bool startEnabled() { return find(kStart)->get<Button>()->interactable; }

    // Frames until the scene of this name is up, or a limit, reading each scene file that a
    // load waits for.
    bool runUntilScene(const std::string& name, int frameLimit = 20000) {
        for (int i = 0; i < frameLimit && harness_->scene().name() != name; ++i) {
            reads_.releaseAll();
            harness_->frames(1);
        }
        return harness_->scene().name() == name;
    }

    // The scenes loaded since the test began.
    const std::vector<std::string>& scenesLoaded() const { return scenes_.names; }

private:
    SceneLog scenes_;
    HeldSceneReads reads_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace longshot::testing

// The headless harness: a world on the game's scene files with no window or sound device,
// a data folder of its own, and frame stepping by frames or by seconds. Tests and scenarios
// drive the real game through it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_engine.h"
#include "platform/clock/device_clock.h"
#include "platform/core/world.h"
#include "platform/input/developer_keys.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_files.h"
#include "platform/services/advertising.h"
#include "platform/services/purchases.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_flush.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/ui_system.h"

namespace longshot {

struct HarnessOptions {
    std::string contentFolder;                // empty: the game's own content folder
    std::string dataFolder;                   // empty: a fresh temporary folder, removed afterwards
    const ClassRegistry* registry = nullptr;  // null: the game's registry
    std::string locale;                       // empty: from the environment, else en-US
    bool systemClock = false;                 // false: a clock standing at kHarnessStartTime
    bool developerKeys = true;                // the test keys that wipe or spend progress
    bool soundDevice = false;                 // true: sound to the device; false: recorded
    bool adverts = true;                      // false: no advertising service at all
    double advertCooldownSeconds = LocalAdvertising::kDefaultCooldownSeconds;
    bool testPurchases = false;  // true: every purchase completes at once; false: no purchases
    // Without a device: false keeps only the list of sounds started, mixing nothing, for
    // runs nobody listens to.
    bool recordSamples = true;
};

// Where a harness clock stands until a test or scenario moves it.
inline constexpr const char* kHarnessStartTime = "2026-12-23 10:00:00";

class Harness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return world_; }
    Scene& scene() { return world_.scene(); }
    SceneFiles& scenes() { return *scenes_; }
    ProgressStore& store() { return *store_; }
    AudioEngine& audio() { return *audio_; }
    NavigationWorld& navigation() { return navigation_; }
    PhysicsWorld& physics() { return *physics_; }
    // Adverts are shown by a stand-in that records every request; the world has it unless the
    // options said there are no adverts.
    LocalAdvertising& adverts() { return adverts_; }
    // The instant purchases; the world has them only when the options asked for them.
    InstantPurchases& purchases() { return purchases_; }
    ScriptedInput& input() { return scriptedInput_; }
    UiSystem& ui() { return *ui_; }
    // Taps, slider drags, drags on touch controls and key presses through the real input path.
    UiScript& gestures() { return *gestures_; }
    // What the sound output recorded, every sound that began; null when sound goes to a device.
    const NullAudioBackend* recordedSound() const { return recordedSound_; }
    DeviceClock& clock() { return clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    bool loadScene(const SceneId& id) { return world_.loadSceneNow(id); }
    void frames(int count, double realSeconds = kFrameSeconds);
    // Frames of 1/60 s until this many real seconds have gone by.
    void seconds(double realSeconds);

private:
    std::filesystem::path dataFolder_;
    bool ownsDataFolder_ = false;
    std::unique_ptr<ProgressStore> store_;
    StoreFlush storeFlush_;
    DeviceClock clock_;
    DeveloperKeys developerKeys_;
    LocalAdvertising adverts_;
    InstantPurchases purchases_;
    NavigationWorld navigation_;
    World world_;
    std::unique_ptr<SceneFiles> scenes_;
    NullAudioBackend* recordedSound_ = nullptr;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<PhysicsWorld> physics_;
    ScriptedInput scriptedInput_;
    std::unique_ptr<InputSystem> inputSystem_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<UiScript> gestures_;
};

// Where the game's content lives: $LONGSHOT_CONTENT, else the source tree's content folder.
std::string defaultContentFolder();

}  // namespace longshot

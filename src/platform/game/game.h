// The game put together: a world on a content folder with the progress store, the clock,
// sound, physics, navigation, input and the user interface, and the outside services. Every
// part it depends on is given explicitly; the defaults are a player's.
//
//     Game game(GameSetup{.contentFolder = content});
//     game.loadScene(SceneId::byIndex(0));
//     runWindowed(game.world());
#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_engine.h"
#include "platform/clock/device_clock.h"
#include "platform/core/world.h"
#include "platform/input/developer_keys.h"
#include "platform/input/input_system.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"
#include "platform/services/advertising.h"
#include "platform/services/device_services.h"
#include "platform/services/purchases.h"
#include "platform/store/progress_store.h"
#include "platform/store/store_flush.h"
#include "platform/ui/ui_system.h"

namespace longshot {

struct GameSetup {
    std::filesystem::path contentFolder;
    const ClassRegistry* registry = &classRegistry();
    // Empty: the player's own, defaultDataFolder().
    std::filesystem::path dataFolder;
    // The device's clock, in the culture of the device.
    DeviceClock clock{chooseCulture(std::nullopt)};
    // Where touches and keys come from; none until a window sets its own.
    InputSource* input = nullptr;
    // Null: the sound device (the null output, with a log line, when none opens).
    std::unique_ptr<AudioBackend> sound;
    // The keyboard keys that wipe or spend progress.
    bool developerKeys = false;
    // False: no advertising service at all.
    bool adverts = true;
    double advertCooldownSeconds = LocalAdvertising::kDefaultCooldownSeconds;
    // True: every purchase completes at once; false: no purchases.
    bool testPurchases = false;
};

class Game {
public:
    explicit Game(GameSetup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return world_; }
    Scene& scene() { return world_.scene(); }
    SceneFiles& scenes() { return *scenes_; }
    ProgressStore& store() { return *store_; }
    DeviceClock& clock() { return clock_; }
    AudioEngine& audio() { return *audio_; }
    NavigationWorld& navigation() { return navigation_; }
    PhysicsWorld& physics() { return *physics_; }
    InputSystem& input() { return *input_; }
    UiSystem& ui() { return *ui_; }
    // Adverts are shown by a local stand-in that records every request; the world has it
    // unless the setup said there are no adverts.
    LocalAdvertising& adverts() { return adverts_; }
    // The instant purchases; the world has them only when the setup asked for them.
    InstantPurchases& purchases() { return purchases_; }
    // The device's vibration, which the world has (on the desktop it does nothing).
    Vibration& vibration() { return vibration_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const std::filesystem::path& contentFolder() const { return contentFolder_; }

    // Loads the scene at once; false (with a log line) when it cannot.
    bool loadScene(const SceneId& id) { return world_.loadSceneNow(id); }

private:
    std::filesystem::path contentFolder_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<ProgressStore> store_;
    StoreFlush storeFlush_;
    DeviceClock clock_;
    DeveloperKeys developerKeys_;
    LocalAdvertising adverts_;
    InstantPurchases purchases_;
    DeviceVibration vibration_;
#ifdef __EMSCRIPTEN__
    BrowserPlayerFiles playerFiles_;
#endif
    NavigationWorld navigation_;
    World world_;
    std::unique_ptr<SceneFiles> scenes_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<UiSystem> ui_;
};

}  // namespace longshot

// The game played by a script instead of a person: in a data folder of its own unless one is
// named, on a clock standing at a known time, with scripted touches and keys, sound recorded
// instead of played, scene files read at once instead of on a worker thread, and frames
// stepped by count or by seconds. Scenarios, the autoplay bot, screenshots and tests play the
// real game through it. The recorded sound can go to a WAV file, mixed in the game's steps
// by the engine that mixes for the device.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/frame_length.h"
#include "platform/game/game.h"
#include "platform/input/scripted_input.h"
#include "platform/scripted/scripted_gestures.h"
#include "platform/store/data_folder.h"

namespace longshot {

struct ScriptedGameSetup {
    std::filesystem::path contentFolder;
    const ClassRegistry* registry = &classRegistry();
    std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed afterwards
    std::string locale;                // empty: from the environment, else en-US
    bool systemClock = false;          // false: a clock standing at kStandingClockStart
    bool developerKeys = true;         // the test keys that wipe or spend progress
    bool soundDevice = false;          // true: sound to the device; false: recorded
    bool adverts = true;               // false: no advertising service at all
    double advertCooldownSeconds = LocalAdvertising::kDefaultCooldownSeconds;
    bool testPurchases = false;  // true: every purchase completes at once; false: no purchases
    // Without a device: false keeps only the list of sounds started, mixing nothing, for
    // runs nobody listens to.
    bool recordSamples = true;
    // Without a device: not empty, the recorded mix is also written to this WAV file as it
    // plays, whatever `recordSamples` says.
    std::filesystem::path soundFile;
    // Someone watches the frames in a window: whoever steps them keeps a player's pace.
    bool watched = false;
};

class ScriptedGame {
public:
    explicit ScriptedGame(ScriptedGameSetup setup);

    Game& game() { return *game_; }
    World& world() { return game_->world(); }
    Scene& scene() { return game_->scene(); }
    SceneFiles& scenes() { return game_->scenes(); }
    ProgressStore& store() { return game_->store(); }
    DeviceClock& clock() { return game_->clock(); }
    AudioEngine& audio() { return game_->audio(); }
    NavigationWorld& navigation() { return game_->navigation(); }
    PhysicsWorld& physics() { return game_->physics(); }
    UiSystem& ui() { return game_->ui(); }
    LocalAdvertising& adverts() { return game_->adverts(); }
    InstantPurchases& purchases() { return game_->purchases(); }
    const std::filesystem::path& dataFolder() const { return game_->dataFolder(); }
    // The scripted source of touches and keys, and gestures made of them.
    ScriptedInput& input() { return input_; }
    ScriptedGestures& gestures() { return *gestures_; }
    // What the sound output recorded, every sound that began; null when sound goes to a device.
    const NullAudioBackend* recordedSound() const { return recordedSound_; }

    bool watched() const { return watched_; }

    bool loadScene(const SceneId& id) { return game_->loadScene(id); }
    void frames(int count, double realSeconds = kFrameSeconds);
    // Frames of kFrameSeconds until this many real seconds have gone by.
    void seconds(double realSeconds);

private:
    // Declared first so that it goes last, after the store in it is closed.
    std::optional<TemporaryDataFolder> ownDataFolder_;
    ScriptedInput input_;
    NullAudioBackend* recordedSound_ = nullptr;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ScriptedGestures> gestures_;
    bool watched_ = false;
};

}  // namespace longshot

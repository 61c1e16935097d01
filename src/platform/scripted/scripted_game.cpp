#include "platform/scripted/scripted_game.h"

#include <cmath>
#include <utility>

#include "platform/scripted/standing_clock.h"

namespace longshot {

namespace {
constexpr int kRecordingSampleRate = 48000;
}  // namespace

ScriptedGame::ScriptedGame(ScriptedGameSetup setup) : watched_(setup.watched) {
    GameSetup game;
    // The sound file first: a run that cannot write it stops before anything is made.
    if (!setup.soundDevice) {
        auto recorder = std::make_unique<NullAudioBackend>(kRecordingSampleRate,
                                                           setup.recordSamples, setup.soundFile);
        recordedSound_ = recorder.get();
        game.sound = std::move(recorder);
    }
    game.contentFolder = std::move(setup.contentFolder);
    game.registry = setup.registry;
    if (setup.dataFolder.empty()) {
        ownDataFolder_.emplace();
        game.dataFolder = ownDataFolder_->path();
    } else {
        game.dataFolder = std::move(setup.dataFolder);
    }
    game.clock = standingClock(setup.locale);
    if (setup.systemClock) game.clock = DeviceClock(game.clock.culture());
    game.input = &input_;
    game.developerKeys = setup.developerKeys;
    game.adverts = setup.adverts;
    game.advertCooldownSeconds = setup.advertCooldownSeconds;
    game.testPurchases = setup.testPurchases;
    game_ = std::make_unique<Game>(std::move(game));
    // Background loads read and build their scenes at once, so a run takes the same frames on
    // any machine.
    game_->scenes().setBackgroundReader(readAtOnce);
    game_->scenes().setBuildPace(SceneBuildPace::kWholeScene);
    gestures_ = std::make_unique<ScriptedGestures>(world(), ui(), input_);
}

void ScriptedGame::frames(int count, double realSeconds) {
    for (int i = 0; i < count; ++i) world().frame(realSeconds);
}

void ScriptedGame::seconds(double realSeconds) {
    // Rounds up to whole frames. Subtracting 1e-9 absorbs rounding noise: a quotient of
    // 150.0000000001 gives 150 frames, not 151.
    frames(static_cast<int>(std::ceil(realSeconds / kFrameSeconds - 1e-9)));
}

}  // namespace longshot

// The game as a player hears it: the sound of a scripted run, written to its WAV file as it is
// mixed and read back. Every event that has a sound is heard when it happens, standing out
// from what plays under it; nothing reaches full scale, even at full volume when a blast meets
// the music; and each step of the volume setting scales what is heard.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/autoplay/autoplay.h"
#include "app/game_classes.h"
#include "platform/core/random.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/store/data_folder.h"
#include "progress/keys.h"
#include "support/recorded_mix.h"

namespace longshot {
namespace {

// How much louder than the moment before a sound must be to be heard as something new.
constexpr double kStandsOutDb = 3.0;
// The most a window's level may stray from what the volume's steps make it.
constexpr double kVolumeToleranceDb = 1.0;

class GameSound {
public:
    GameSound() {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
        HarnessOptions options;
        options.soundFile = folder_.path() / "mix.wav";
        game_.emplace(options);
    }

    Harness& game() { return *game_; }
    // Seconds of sound mixed so far: where the next sound will lie in the file.
    double now() { return game().audio().audioSeconds(); }
    RecordedMix heard() { return readRecordedMix(folder_.path() / "mix.wav"); }

    void tap(const std::string& path) { EXPECT_EQ(game().gestures().tap(path), "") << path; }
    void slide(const std::string& path, float value) {
        EXPECT_EQ(game().gestures().slider(path, value), "") << path;
    }
    // The volume buttons of the settings panel, pressed `steps` times (down when negative).
    void stepVolume(int steps) {
        tap("Canvas/Controls/Settings");
        for (int i = 0; i < std::abs(steps); ++i)
            tap(steps > 0 ? "Canvas/SettingsPanel/VolumeUp" : "Canvas/SettingsPanel/VolumeDown");
        tap("Canvas/SettingsPanel/Close");
    }

    // When the clip first began at or after `from`; nothing when it did not.
    std::optional<double> startOf(const std::string& clip, double from) {
        for (const PlayedSound& sound : game().recordedSound()->played())
            if (sound.clip == clip && sound.seconds >= from - 1e-9) return sound.seconds;
        return std::nullopt;
    }

private:
    TemporaryDataFolder folder_;  // goes after the game, which writes into it
    std::optional<Harness> game_;
};

// The first `window` seconds of a sound against as long just before it, in dB.
double standsOut(const RecordedMix& mix, double at, double window) {
    return mixLevel(mix, at, at + window).rms - mixLevel(mix, at - window, at).rms;
}

void expectBelowFullScale(const RecordedMix& mix) {
    ASSERT_GT(mix.seconds(), 0.0);
    EXPECT_LT(mixLevel(mix, 0.0, mix.seconds()).peak, decibels(kFullScale));
}

// A sound the game should make, where to look for it and how it must be heard.
struct Expected {
    const char* clip;
    double after;   // the action or moment that makes it
    double within;  // seconds after that by which it has begun
    double window;  // seconds of its start that must stand out
};

void expectHeard(GameSound& sound, const RecordedMix& mix, const Expected& expected) {
    const std::optional<double> start = sound.startOf(expected.clip, expected.after);
    ASSERT_TRUE(start) << expected.clip << " was not played";
    EXPECT_LE(*start - expected.after, expected.within) << expected.clip;
    EXPECT_GT(standsOut(mix, *start, expected.window), kStandsOutDb)
        << expected.clip << " at " << *start << " s is lost in what plays under it";
}

TEST(GameSoundTest, TheRifleIsHeardAsThePlayerZoomsAndFires) {
    GameSound sound;
    ASSERT_TRUE(enterMission(sound.game(), 1));
    sound.game().seconds(1.0);
    const double zoomedIn = sound.now();
    sound.slide("Canvas/Controls/Zoom", 10);
    sound.game().seconds(1.0);
    const double zoomedOut = sound.now();
    sound.slide("Canvas/Controls/Zoom", 30);
    sound.game().seconds(1.0);
    const double fired = sound.now();
    sound.tap("Canvas/Controls/Fire");
    sound.game().seconds(3.0);

    const RecordedMix mix = sound.heard();
    // The trigger's delay is 0.2 s; the reload follows the shot within the 2 s of the rifle.
    for (const Expected& expected :
         {Expected{"zoom_in", zoomedIn, 0.1, 0.03}, Expected{"rifle_shot", fired, 0.3, 0.1},
          Expected{"rifle_reload", fired + 0.2, 2.1, 0.04},
          Expected{"zoom_out", zoomedOut, 0.1, 0.03}})
        expectHeard(sound, mix, expected);
    expectBelowFullScale(mix);
}

TEST(GameSoundTest, TheImpactAndTheCompletedMissionAreHeardWhenTheyHappen) {
    setRandomSeed(1);
    GameSound sound;
    ASSERT_EQ(playMission(sound.game(), 1, AutoplayGoal::Win).outcome, MissionOutcome::Won);
    sound.game().seconds(2.0);
    const RecordedMix mix = sound.heard();
    for (const Expected& expected :
         {Expected{"impact", 0.0, 1e9, 0.1}, Expected{"mission_completed", 0.0, 1e9, 0.3}})
        expectHeard(sound, mix, expected);
    // The blow lands as the flight ends, not after.
    const std::optional<double> impact = sound.startOf("impact", 0.0);
    ASSERT_TRUE(impact);
    bool flightStopped = false;
    for (const PlayedSound& played : sound.game().recordedSound()->played())
        flightStopped |= played.clip == "bullet_flight" && played.seconds < *impact;
    EXPECT_TRUE(flightStopped);
    expectBelowFullScale(mix);
}

TEST(GameSoundTest, AtFullVolumeABarrelsBlastOverTheMusicStaysBelowFullScale) {
    setRandomSeed(1);
    GameSound sound;
    ASSERT_TRUE(enterRegionLevel(sound.game(), Region::kTrainYard, 7));
    sound.stepVolume(+10);  // up to the top, and the last steps do nothing
    EXPECT_FLOAT_EQ(sound.game().audio().volume(), 1.0f);
    ASSERT_EQ(playStartedMission(sound.game(), 7, AutoplayGoal::Win).outcome, MissionOutcome::Won);
    sound.game().seconds(2.0);
    const RecordedMix mix = sound.heard();
    expectHeard(sound, mix, {"explosion", 0.0, 1e9, 0.3});
    // Loud enough that the sounds together would pass full scale, and yet held below it.
    EXPECT_GT(mixLevel(mix, 0.0, mix.seconds()).peak, -2.0);
    expectBelowFullScale(mix);
}

TEST(GameSoundTest, TheMainMenusButtonsClick) {
    GameSound sound;
    // A returning player's: the welcome gift claimed (no pop-up), the first run's volume.
    sound.game().store().writeInt(keys::kInit, 1);
    sound.game().store().writeFloat(keys::kVolume, 0.5f);
    ASSERT_TRUE(sound.game().loadScene(SceneId::byName("UI_MainMenu")));
    sound.game().frames(3);
    const double tapped = sound.now();
    sound.tap("Canvas/Main/BottomRow/Settings");
    sound.game().seconds(0.2);
    const RecordedMix mix = sound.heard();
    // The click comes with the tap, in one of its two frames.
    expectHeard(sound, mix, {"button_click", tapped, 0.05, 0.03});
    expectBelowFullScale(mix);
}

TEST(GameSoundTest, EachStepOfTheVolumeScalesWhatIsHeard) {
    // The shot's first tenth of a second after the volume buttons are pressed, from the first
    // run's 0.5.
    auto shotLevel = [](int steps) {
        GameSound sound;
        EXPECT_TRUE(enterMission(sound.game(), 1));
        sound.stepVolume(steps);
        const double fired = sound.now();
        sound.tap("Canvas/Controls/Fire");
        sound.game().seconds(0.5);
        const RecordedMix mix = sound.heard();
        expectBelowFullScale(mix);
        const std::optional<double> shot = sound.startOf("rifle_shot", fired);
        EXPECT_TRUE(shot);
        return shot ? mixLevel(mix, *shot, *shot + 0.1) : MixLevel{};
    };
    const MixLevel reference = shotLevel(0);
    ASSERT_GT(reference.rms, -30.0);
    struct Case {
        int steps;
        float volume;
    };
    for (const Case c : {Case{-3, 0.2f}, Case{-1, 0.4f}, Case{+3, 0.8f}}) {
        const double expectedDb = 20.0 * std::log10(c.volume / 0.5);
        EXPECT_NEAR(shotLevel(c.steps).rms - reference.rms, expectedDb, kVolumeToleranceDb)
            << c.steps << " steps";
    }
    // At the top the limiter may take the peaks, but the shot is louder still; at the bottom
    // nothing is heard at all.
    EXPECT_GT(shotLevel(+5).rms - reference.rms, 4.0);
    EXPECT_EQ(shotLevel(-5).peak, kSilenceDb);
}

}  // namespace
}  // namespace longshot

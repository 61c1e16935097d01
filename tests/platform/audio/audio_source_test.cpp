// Sound sources through the engine and the null backend: play, stop, loop, one-shots,
// global volume and pause, and silence when the object is hidden or destroyed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_classes.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_recipe.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace longshot {
namespace {

// Plays flat clips through a real AudioEngine and inspects what the null backend received. Because
// each clip holds one constant value, a mixed level is simply that value times the sum of the
// sounding volumes. Time moves only when a test runs world frames of a fiftieth of a second, so
// positions and clip ends can be worked out by hand. The last test runs two engines side by side,
// one heard and one not, and compares them after each frame.
constexpr int kRate = 48000;
constexpr double kFrame = 1.0 / 50.0;  // 960 sample frames
constexpr float kLevel = 0.5f;         // every test clip is this one value throughout

// The sample count is seconds times the rate, so half a second gives 24000 samples. With no attack
// or decay in the clip, any slope in the output comes from the engine.
AudioClip flatClip(const std::string& name, double seconds) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    clip.samples.assign(static_cast<std::size_t>(seconds * kRate), kLevel);
    return clip;
}

// One world with one engine as its system. The engine owns the backend, and the fixture keeps a
// plain pointer to it for reading the mixed blocks and the log of started sounds.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto bank = std::make_shared<ClipBank>(kRate);
        bank->add(flatClip("short", 0.5));
        bank->add(flatClip("long", 2.0));
        auto backend = std::make_unique<NullAudioBackend>(kRate);
        // Taken before the move below empties the unique_ptr. It stays valid for as long as the
        // engine keeps the backend.
        output = backend.get();
        engine = std::make_unique<AudioEngine>(bank, std::move(backend));
        world.addSystem(*engine);
    }
    // Members are destroyed in reverse order, so the engine goes before the world. It has to leave
    // the world's systems first, or the world would be left pointing to a destroyed engine.
    ~AudioSourceTest() override { world.removeSystem(*engine); }

    AudioSource& source(const std::string& clip, float volume = 1.0f) {
        Object& object = world.scene().createObject("speaker");
        auto& added = object.add<AudioSource>();
        added.clip = clip;
        added.setVolume(volume);
        return added;
    }
    void run(double seconds) {
        // Rounded, not truncated, because a quotient such as 0.32 / 0.02 may come out just under
        // 16 and would lose a frame.
        for (long n = std::lround(seconds / kFrame); n > 0; --n) world.frame(kFrame);
    }
    // The value in the middle of the last mixed block.
    float level() const { return output->lastBlock().at(output->lastBlock().size() / 2); }
    // Every sample mixed in the next `seconds`, appended to `samples`.
    void hear(double seconds, std::vector<float>& samples) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) {
            world.frame(kFrame);
            // Blocks are joined end to end, so a jump at the boundary between two frames shows up
            // like one inside a block.
            samples.insert(samples.end(), output->lastBlock().begin(), output->lastBlock().end());
        }
    }

    World world;
    NullAudioBackend* output = nullptr;
    std::unique_ptr<AudioEngine> engine;
};

TEST_F(AudioSourceTest, PlayRunsToTheEndOfTheClipAndStopSilences) {
    AudioSource& shot = source("short", 0.8f);
    EXPECT_FALSE(shot.isPlaying());
    shot.play();
    EXPECT_TRUE(shot.isPlaying());
    run(0.2);
    EXPECT_TRUE(shot.isPlaying());
    EXPECT_FLOAT_EQ(level(), kLevel * 0.8f);
    EXPECT_NEAR(shot.time(), 0.2, 1e-6);
    // 0.52 seconds in all, just past the clip's half second.
    run(0.32);
    EXPECT_FALSE(shot.isPlaying());
    EXPECT_FLOAT_EQ(level(), 0.0f);

    shot.play();
    run(0.1);
    shot.stop();
    EXPECT_FALSE(shot.isPlaying());
    run(kFrame);
    EXPECT_FLOAT_EQ(level(), 0.0f);

    ASSERT_EQ(output->played().size(), 2u);
    EXPECT_EQ(output->played()[0].clip, "short");
    EXPECT_FLOAT_EQ(output->played()[0].volume, 0.8f);
    // The second play came after 10 + 16 frames, which is 26 times 0.02 seconds on the backend's
    // clock.
    EXPECT_NEAR(output->played()[1].seconds, 0.52, 1e-6);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndPlayAgainRestarts) {
    AudioSource& music = source("short");
    music.loop = true;
    music.play();
    run(1.3);
    EXPECT_TRUE(music.isPlaying());
    // Two full rounds of half a second are taken off: 1.3 - 1.0 = 0.3.
    EXPECT_NEAR(music.time(), 0.3, 1e-6);
    music.play();
    EXPECT_NEAR(music.time(), 0.0, 1e-9);
    EXPECT_EQ(engine->voiceCount(), 1u);  // the clip is replaced, not doubled

    music.loop = false;  // taken up while playing: it ends at the next end of the clip
    // The restart above put the clip back at zero, so 0.6 seconds is enough to pass its end once.
    run(0.6);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& gun = source("long", 0.25f);
    gun.play();
    gun.playOnce("short");
    run(kFrame);
    gun.playOnce("short");
    run(kFrame * 2);
    // The clip and two one-shots each add 0.5 * 0.25, which makes 0.375. One-shots take the
    // source's volume too.
    EXPECT_FLOAT_EQ(level(), 3 * kLevel * 0.25f);
    EXPECT_EQ(engine->voiceCount(), 3u);

    // By the end of this run the one-shots have had 28 and 27 frames, 0.56 and 0.54 seconds, both
    // longer than the short clip.
    run(0.5);  // both one-shots have ended, the clip plays on
    EXPECT_TRUE(gun.isPlaying());
    EXPECT_FLOAT_EQ(level(), kLevel * 0.25f);

    // A flood of one-shots steals the oldest of them, never the source's own clip.
    for (std::size_t i = 0; i < AudioEngine::kMaxVoices + 5; ++i) gun.playOnce("short");
    EXPECT_EQ(engine->voiceCount(), AudioEngine::kMaxVoices);
    run(kFrame);
    // The clip stands at 29 frames, 0.58 seconds: it was neither stolen nor restarted by the
    // flood.
    EXPECT_GT(gun.time(), 0.5);

    gun.stop();  // silences one-shots too
    EXPECT_FALSE(gun.isPlaying());
    // The log counts starts, not survivors: one play, two early one-shots and the whole flood,
    // including those whose voices were stolen.
    EXPECT_EQ(output->played().size(), 3 + AudioEngine::kMaxVoices + 5);
}

TEST_F(AudioSourceTest, GlobalVolumeScalesTheMixAndStaysWithinRange) {
    AudioSource& a = source("long", 0.5f);
    AudioSource& b = source("long", 1.0f);
    a.play();
    b.play();
    run(kFrame);
    EXPECT_FLOAT_EQ(level(), kLevel * 1.5f);

    setGlobalVolume(world, 0.4f);
    run(kFrame * 2);  // the first block glides to the new volume
    EXPECT_FLOAT_EQ(level(), kLevel * 1.5f * 0.4f);
    a.playOnce("short");
    // The logged volume is the one heard at the start, the source's 0.5 times the global 0.4, so
    // 0.2.
    EXPECT_FLOAT_EQ(output->played().back().volume, 0.5f * 0.4f);

    // Requests outside 0 to 1 are held at the nearer end, while 0.95 passes through unchanged.
    for (auto [asked, kept] : {std::pair{1.05f, 1.0f}, {-0.1f, 0.0f}, {0.95f, 0.95f}}) {
        setGlobalVolume(world, asked);
        EXPECT_FLOAT_EQ(globalVolume(world), kept) << asked;
    }
    setGlobalVolume(world, 0.0f);
    run(kFrame * 2);
    EXPECT_FLOAT_EQ(level(), 0.0f);
    EXPECT_TRUE(b.isPlaying());  // muted, not stopped
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceWhereItStood) {
    AudioSource& music = source("long");
    music.play();
    run(0.5);
    setGlobalAudioPause(world, true);
    // Created during the pause, to show that the pause also covers sources that did not exist when
    // it was set.
    AudioSource& late = source("short", 0.5f);
    late.play();  // started while paused: waits at its beginning
    run(1.0);
    EXPECT_TRUE(globalAudioPaused(world));
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(level(), 0.0f);

    setGlobalAudioPause(world, false);
    run(0.2);
    EXPECT_NEAR(music.time(), 0.7, 1e-6);
    // Both sources sound now: the music at volume 1 and the late one at 0.5 give 1.5 times the
    // clip level.
    EXPECT_FLOAT_EQ(level(), 1.5f * kLevel);
    // With the 0.2 seconds before, 0.6 have passed since the pause ended. The short clip is over,
    // while the music stands at 1.1 of its 2 seconds.
    run(0.4);
    EXPECT_FALSE(late.isPlaying());  // it played its full half second after the pause
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioSourceTest, HiddenOrDestroyedObjectsFallSilent) {
    AudioSource& alarm = source("long");
    Object& object = alarm.object();
    alarm.play();
    alarm.playOnce("short");
    object.setShown(false);
    // Checked with no frame in between: hiding ends the playing state at once, even though the
    // sound itself fades out in the next block.
    EXPECT_FALSE(alarm.isPlaying());
    alarm.play();  // a hidden source stays silent
    alarm.playOnce("short");
    EXPECT_EQ(engine->voiceCount(), 0u);

    // Hiding a parent hides the source too; showing it again starts a play-on-show clip.
    Object& parent = world.scene().createObject("parent");
    object.setParent(&parent);
    // Shown before playOnShow is set, so this call starts nothing. Only the parent's hide and show
    // below can account for the clip playing.
    object.setShown(true);
    alarm.playOnShow = true;
    parent.setShown(false);
    parent.setShown(true);
    EXPECT_TRUE(alarm.isPlaying());
    alarm.setEnabled(false);
    EXPECT_FALSE(alarm.isPlaying());
    // Switching the component back on counts as being shown, so playOnShow starts the clip again.
    alarm.setEnabled(true);
    EXPECT_TRUE(alarm.isPlaying());

    world.scene().destroy(parent);
    run(kFrame);
    // The source went with its parent, so the engine is asked, not the source.
    EXPECT_EQ(engine->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnShowStartsWhenTheSourceJoinsAShownObject) {
    Object& object = world.scene().createObject("ambience");
    // Hidden before the source is added, which leaves time to set the clip and playOnShow before
    // the first showing.
    object.setShown(false);
    auto& ambience = object.add<AudioSource>();
    ambience.clip = "long";
    ambience.playOnShow = true;
    EXPECT_FALSE(ambience.isPlaying());
    object.setShown(true);
    EXPECT_TRUE(ambience.isPlaying());
}

// The flat test clips begin and end at full height, as a loop does mid-waveform: whichever
// way such a sound starts or is cut off, it glides over a few milliseconds, never jumps.
TEST_F(AudioSourceTest, SoundsFadeInAndOutOfSilenceInsteadOfClicking) {
    // One way of interrupting a sound: cut is applied while it plays, then resume if there is one,
    // and endsAt is the level the last sample must have.
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> cut;
        std::function<void(AudioSource&)> resume;  // null: none
        float endsAt;                              // the level a moment later
    };
    const Case cases[] = {
        {"stopped", [](AudioSource& s) { s.stop(); }, nullptr, 0.0f},
        {"hidden", [](AudioSource& s) { s.object().setShown(false); }, nullptr, 0.0f},
        {"switched off", [](AudioSource& s) { s.setEnabled(false); }, nullptr, 0.0f},
        {"destroyed", [this](AudioSource& s) { world.scene().destroy(s.object()); }, nullptr, 0.0f},
        {"paused and resumed", [this](AudioSource&) { setGlobalAudioPause(world, true); },
         [this](AudioSource&) { setGlobalAudioPause(world, false); }, kLevel},
        {"stopped while paused",
         [this](AudioSource& s) {
             setGlobalAudioPause(world, true);
             s.stop();
         },
         [this](AudioSource&) { setGlobalAudioPause(world, false); }, 0.0f},
        {"started again", [](AudioSource& s) { s.play(); }, nullptr, kLevel},
    };
    // The steepest a fade between the clip's level and silence may be.
    const float steepest = kLevel / static_cast<float>(kFadeSeconds * kRate) * 1.01f;
    // The limit is the step per sample of a straight fade from the clip's level to zero, with one
    // percent to spare for rounding. The cases share one engine, so each must leave it silent for
    // the next.
    for (const Case& c : cases) {
        AudioSource& sound = source("long");
        sound.play();
        std::vector<float> samples;
        hear(0.1, samples);
        c.cut(sound);
        hear(0.1, samples);
        if (c.resume) {
            c.resume(sound);
            hear(0.1, samples);
        }
        float jump = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i)
            jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(jump, steepest) << c.what;
        EXPECT_FLOAT_EQ(samples.back(), c.endsAt) << c.what;
        // In the destroyed case endsAt is zero and resume is null, so the dangling reference is
        // not used after the cut.
        if (c.endsAt > 0.0f) sound.stop();  // silence again for the next case
        // Runs after the checks, only to let the last fade finish before the next case starts.
        hear(0.1, samples);
    }
}

TEST_F(AudioSourceTest, PitchChangesTheRateAndUnknownClipsAreReportedOnce) {
    AudioSource& fast = source("short");
    fast.setPitch(2.0f);
    fast.play();
    run(0.2);
    // At double pitch 0.2 seconds of frames cover 0.4 seconds of clip. The next 0.1 would reach
    // 0.6, beyond its end at 0.5.
    EXPECT_NEAR(fast.time(), 0.4, 1e-6);
    run(0.1);
    EXPECT_FALSE(fast.isPlaying());

    std::vector<std::string> warnings;
    // The sink writes to a local vector, so the previous one must be put back before this test
    // returns.
    LogSink previous = setLogSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    fast.clip = "no_such_clip";
    fast.play();
    fast.playOnce("no_such_clip");
    fast.clip.clear();  // a source without a clip is silent, and that is no fault
    fast.play();
    setLogSink(previous);
    EXPECT_FALSE(fast.isPlaying());
    // The unknown name was asked for twice, by play and by playOnce, yet gives a single warning,
    // and the empty name adds none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no_such_clip"), std::string::npos);
}

TEST_F(AudioSourceTest, AWorldWithoutAnEngineStaysSilent) {
    World quiet;
    auto& speaker = quiet.scene().createObject("speaker").add<AudioSource>();
    speaker.clip = "short";
    speaker.play();
    quiet.frame(kFrame);
    EXPECT_FALSE(speaker.isPlaying());
    setGlobalVolume(quiet, 0.2f);
    // With no engine in the world there is nothing to hold the setting, so the volume reads as
    // full.
    EXPECT_FLOAT_EQ(globalVolume(quiet), 1.0f);
}

TEST(AudioClassesTest, SceneFilesSeeTheSourceFieldsAndOperations) {
    ClassRegistry registry;
    registerAudioClasses(registry);
    const ClassInfo* info = registry.find("AudioSource");
    ASSERT_NE(info, nullptr);
    for (const char* field : {"clip", "volume", "loop", "playOnShow", "pitch"})
        EXPECT_TRUE(info->fields.contains(field)) << field;
    for (const char* operation : {"Play", "Stop", "PlayOnce"})
        EXPECT_TRUE(info->operations.contains(operation)) << operation;

    std::unique_ptr<Component> made = registry.make("AudioSource");
    auto& source = dynamic_cast<AudioSource&>(*made);
    // The least context a field reader can be given. Plain numbers and strings need no deferred
    // objects or templates, so both answers are empty.
    struct NoLoad : LoadContext {
        void deferObject(const std::string&, std::function<void(Object&)>) override {}
        std::shared_ptr<const Template> findTemplate(const std::string&) override {
            return nullptr;
        }
    } context;
    info->fields.at("volume").read(source, 1.7, context);
    // The 1.7 read from the scene value is held to the top of the range.
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    info->fields.at("clip").read(source, "rifle_shot", context);
    EXPECT_EQ(source.clip, "rifle_shot");
}

}  // namespace
}  // namespace longshot

namespace longshot {
namespace {

// With nobody listening the engine mixes nothing and synthesises nothing, yet every sound
// keeps the time it would have: looping, pitched, paused, ended, each at the same moment as in
// the mixed run.
TEST(UnheardSound, KeepsTimeExactlyAsTheMixedSoundDoesButMixesNothing) {
    // Both engines share this bank, so a difference between the runs cannot come from the clips.
    // The tone is built from a recipe, which brings synthesis into the comparison.
    auto bank = std::make_shared<ClipBank>(kRate);
    bank->add(flatClip("short", 0.5));
    bank->add(flatClip("long", 2.0));
    bank->add(parseClipRecipes(nlohmann::json::parse(R"({"clips": {"tone": {"layers": [
        {"wave": "sine", "frequency": 220, "duration": 0.7}]}}})"),
                               "test.json")
                  .at(0));
    // One complete world with its engine. As in the fixture, the engine is destroyed before the
    // world, hence the removal at the end of the test.
    struct Run {
        World world;
        NullAudioBackend* output = nullptr;
        std::unique_ptr<AudioEngine> engine;
        std::vector<AudioSource*> sources;
    };
    Run runs[2];
    for (int i = 0; i < 2; ++i) {
        Run& run = runs[i];
        // The second argument is true only for the first run, which is the heard one. The other
        // has no listener.
        auto backend = std::make_unique<NullAudioBackend>(kRate, i == 0);
        run.output = backend.get();
        run.engine = std::make_unique<AudioEngine>(bank, std::move(backend));
        run.world.addSystem(*run.engine);
        for (const char* clip : {"short", "long", "short", "tone"}) {
            auto& source = run.world.scene().createObject("speaker").add<AudioSource>();
            source.clip = clip;
            run.sources.push_back(&source);
        }
        // The clips end at different moments: 0.5 seconds for the plain one, about 0.29 for the
        // one at pitch 1.7, and 0.7 / 0.8 = 0.875 for the tone. The loop passes its end once.
        run.sources[1]->loop = true;
        run.sources[2]->setPitch(1.7f);
        run.sources[3]->setPitch(0.8f);
        for (AudioSource* source : run.sources) source->play();
    }
    for (int frame = 0; frame < 200; ++frame) {
        for (Run& run : runs) {
            // The pause lasts 20 frames, 0.4 of the 4 seconds, and falls where only the loop is
            // still playing. The one-shot at frame 120 then tests a start after the pause.
            if (frame == 60) run.engine->setPaused(true);
            if (frame == 80) run.engine->setPaused(false);
            if (frame == 120) run.sources[0]->playOnce("short");
            run.world.frame(kFrame);
        }
        // Compared after each frame, so the first frame where the runs part is the one reported.
        ASSERT_EQ(runs[0].engine->voiceCount(), runs[1].engine->voiceCount()) << frame;
        for (std::size_t s = 0; s < runs[0].sources.size(); ++s) {
            ASSERT_EQ(runs[0].sources[s]->isPlaying(), runs[1].sources[s]->isPlaying()) << frame;
            ASSERT_NEAR(runs[0].sources[s]->time(), runs[1].sources[s]->time(), 1e-6) << frame;
        }
    }
    EXPECT_TRUE(runs[1].sources[1]->isPlaying()) << "the loop ended";
    EXPECT_FALSE(runs[1].sources[3]->isPlaying()) << "the tone did not end";
    EXPECT_DOUBLE_EQ(runs[0].engine->audioSeconds(), runs[1].engine->audioSeconds());
    EXPECT_EQ(runs[0].output->played().size(), runs[1].output->played().size());
    EXPECT_FALSE(runs[0].output->lastBlock().empty());
    EXPECT_TRUE(runs[1].output->lastBlock().empty()) << "a block was mixed for nobody";
    for (Run& run : runs) run.world.removeSystem(*run.engine);
}

}  // namespace
}  // namespace longshot

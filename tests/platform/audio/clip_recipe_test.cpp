// Clip recipes: the game's clip file synthesises every sound it needs; the synthesiser follows
// notes, rests and loop wrapping; bad recipes are refused with the path of the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/audio/clip_bank.h"
#include "platform/audio/clip_synth.h"

namespace longshot {
namespace {

// Runs the game's real clip file through the synthesiser and measures each clip against a table,
// then feeds short inline JSON recipes through parseClipRecipes and synthesiseClip to pin down
// single rules. Sound is judged by numbers: loudness by rms, pitch by zero crossings, length by
// sample count. Everything is synthesised at this one rate, so sample indexes convert straight to
// time: kRate / 100 is 10 ms and kRate / 2 is half a second. Refusals are judged by exception type
// and, for recipe errors, by a fragment of the message.
constexpr int kRate = 48000;

// Both bounds are inclusive and in seconds. The name is the key looked up in the bank and also the
// row's entry in the final set comparison, so it must match the clip file exactly.
struct ExpectedClip {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loopable;
};

// Every sound the game plays, with the length a player would expect of it.
constexpr ExpectedClip kGameClips[] = {
    {"rifle_shot", 0.5, 1.5, false},     {"rifle_reload", 0.4, 1.2, false},
    {"zoom_in", 0.01, 0.1, false},       {"zoom_out", 0.01, 0.1, false},
    {"headshot", 0.3, 1.5, false},       {"bullet_flight", 0.5, 2.0, true},
    {"impact", 0.1, 0.6, false},         {"explosion", 1.0, 4.0, false},
    {"enemy_gunfire", 0.2, 1.5, true},   {"chaos_alarm", 0.5, 2.0, false},
    {"damage", 0.1, 0.6, false},         {"mission_completed", 1.0, 3.0, false},
    {"mission_failed", 1.0, 3.0, false}, {"music_calm", 4.0, 30.0, true},
    {"music_chaos", 2.0, 30.0, true},    {"button_click", 0.01, 0.1, false},
    {"wheel_tick", 0.005, 0.05, false},
};

// Root mean square over the half-open range from..to, in sample indexes; the caller keeps `to`
// within the vector. Dividing by at least 1 makes an empty range give 0 instead of a division by
// zero, so an empty clip fails the loudness check. A square wave of height 0.8 gives 0.8.
double rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / std::max<std::size_t>(to - from, 1));
}

TEST(ClipRecipeTest, TheGameClipFileMakesEverySoundAudibleAndOfPlausibleLength) {
    const ClipBank bank = loadClipBank(LONGSHOT_CONTENT_DIR "/audio/clips.json", kRate);
    std::set<std::string> expected;
    for (const ExpectedClip& want : kGameClips) {
        SCOPED_TRACE(want.name);
        expected.insert(want.name);
        std::shared_ptr<const AudioClip> clip = bank.find(want.name);
        // ASSERT rather than EXPECT, because the lines below dereference the clip; a missing one
        // ends the test here.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->sampleRate, kRate);
        EXPECT_GE(clip->seconds(), want.minSeconds);
        EXPECT_LE(clip->seconds(), want.maxSeconds);
        EXPECT_EQ(clip->loopable, want.loopable);
        // One sample beyond full scale, or one that is NaN or infinite, fails the whole clip.
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(),
                                [](float s) { return std::isfinite(s) && std::abs(s) <= 1.0f; }));
        EXPECT_GT(rms(clip->samples, 0, clip->samples.size()), 0.01);
        // A one-shot is heard at once, not after a gap.
        EXPECT_GT(rms(clip->samples, 0, kRate / 100), 0.005);
    }
    // The loop only proves that each row has a clip. Comparing sets also catches a clip in the
    // file that has no row, whatever order names() returns. A new sound therefore needs a row in
    // the table as well.
    const std::vector<std::string> names = bank.names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected)
        << "a clip in the file has no row here, or a row has no clip";
}

// Only the first recipe is handed back, so each text given here holds a single clip. The name
// "test.json" stands in for a file path and is what parse errors start with.
ClipRecipe parseOne(const std::string& text) {
    return parseClipRecipes(nlohmann::json::parse(text), "test.json").at(0);
}

// Counts sign changes between neighbouring samples, with zero taken as positive, so silence gives
// 0. A sine changes sign twice per cycle: 100 Hz for half a second is 50 cycles, or about 100
// crossings. Starting at from + 1 keeps the comparison inside the range.
int zeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

TEST(ClipRecipeTest, NotesShiftThePitchAndRestsStaySilent) {
    const AudioClip clip = synthesiseClip(parseOne(R"({"clips": {"tune": {"layers": [
        {"wave": "sine", "frequency": 100, "duration": 0.5, "attack": 0, "release": 0,
         "every": 0.5, "notes": [0, 12, null]}]}}})"),
                                          kRate);
    // Three steps of 0.5 s each, the null included. The test stops here on a wrong length because
    // the ranges below index up to two full halves, 48000 samples.
    ASSERT_NEAR(clip.seconds(), 1.5, 1e-3);  // the rest still counts as a step
    const std::size_t half = kRate / 2;
    // Note 0 leaves the 100 Hz as written. Note 12 is an octave up, 200 Hz, so the same half
    // second holds twice the crossings. The tolerance of 2 covers crossings that fall on the edges
    // of the range.
    EXPECT_NEAR(zeroCrossings(clip.samples, 0, half), 100, 2);
    EXPECT_NEAR(zeroCrossings(clip.samples, half, 2 * half), 200, 2);
    // Exactly zero, not merely quiet: neither a rest nor the end of the note before it may leave
    // anything in these samples.
    EXPECT_EQ(rms(clip.samples, 2 * half, clip.samples.size()), 0.0);
    // The recipe names no gain, and 0.8 is the peak expected in that case. Attack and release are
    // 0, so no fade shapes the level.
    EXPECT_NEAR(*std::max_element(clip.samples.begin(), clip.samples.end()), 0.8f, 1e-4);
}

TEST(ClipRecipeTest, ALoopableClipWrapsItsTailOntoItsStart) {
    // The note runs from 0.9 s to 1.1 s in a clip of 1.0 s, which leaves 0.1 s past the end. The
    // %s takes the loopable value; the text is a printf format, so a literal percent sign added to
    // it would have to be doubled.
    const char* kRecipe = R"({"clips": {"hum": {"length": 1.0, "loopable": %s, "layers": [
        {"wave": "square", "frequency": 50, "start": 0.9, "duration": 0.2}]}}})";
    // Must hold the whole filled-in recipe: snprintf cuts off what does not fit, and the cut text
    // would no longer parse as JSON.
    char text[512];
    std::snprintf(text, sizeof text, kRecipe, "true");
    const AudioClip looped = synthesiseClip(parseOne(text), kRate);
    std::snprintf(text, sizeof text, kRecipe, "false");
    const AudioClip cut = synthesiseClip(parseOne(text), kRate);
    // The given length fixes the sample count in both cases; the overhanging note does not stretch
    // the clip to 1.1 s.
    ASSERT_EQ(looped.samples.size(), static_cast<std::size_t>(kRate));
    ASSERT_EQ(cut.samples.size(), static_cast<std::size_t>(kRate));
    // The first 50 ms lie within the 100 ms that wrap round, so they hold the square wave at full
    // strength. Without wrapping nothing sounds before 0.9 s, hence the exact zero below.
    EXPECT_GT(rms(looped.samples, 0, kRate / 20), 0.3);
    EXPECT_EQ(rms(cut.samples, 0, kRate / 20), 0.0);
}

// Noise is the wave that could differ from run to run. The two calls follow each other and are
// compared sample for sample, so a random source that carried its state from one call into the
// next would fail here.
TEST(ClipRecipeTest, SynthesisIsRepeatable) {
    const ClipRecipe recipe = parseOne(R"({"clips": {"hiss": {"layers": [
        {"wave": "noise", "duration": 0.2, "filter": {"type": "lowpass", "cutoff": 900,
         "cutoffTo": 3000}}]}}})");
    EXPECT_EQ(synthesiseClip(recipe, kRate).samples, synthesiseClip(recipe, kRate).samples);
}

TEST(ClipRecipeTest, BadRecipesAreRefusedWithThePathOfTheFault) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text is well-formed JSON with one thing wrong, so the refusal comes from the recipe
    // rules and not from the JSON parser. 1e39 fits a double but exceeds the float limit of about
    // 3.4e38. With a count of 4096 every 60 s, the last note would start at 4095 * 60 = 245700 s,
    // far beyond the 60 s limit.
    const Case cases[] = {
        {R"({"sounds": {}})", "test.json: /: expected \"clips\""},
        {R"({"clips": {}, "extra": 1})", "test.json: /extra: unknown key"},
        {R"({"clips": {"a": {"layers": []}}})", "/clips/a: expected \"layers\""},
        {R"({"clips": {"a": {"layers": [{"wave": "sinus", "duration": 1}]}}})",
         "/clips/a/layers/0/wave: expected one of"},
        {R"({"clips": {"a": {"layers": [{"wave": "sine"}]}}})",
         "/clips/a/layers/0: missing \"duration\""},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": 1, "gian": 2}]}}})",
         "/clips/a/layers/0/gian: unknown key"},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": -1}]}}})",
         "/clips/a/layers/0/duration: -1"},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": 1, "gain": 1e39}]}}})",
         "/clips/a/layers/0/gain: the number is too large"},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": 1, "count": 4096, "every": 60}]}}})",
         "/clips/a/layers/0: the layer ends after 60 seconds"},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": 1, "count": 3}]}}})",
         "needs \"every\""},
        {R"({"clips": {"a": {"layers": [{"wave": "sine", "duration": 1, "notes": ["C"]}]}}})",
         "/clips/a/layers/0/notes/0"},
        {R"({"clips": {"a": {"loopable": true, "layers": [{"wave": "sine", "duration": 1}]}}})",
         "needs a \"length\""},
        {R"({"clips": {"a": {"layers": [{"wave": "noise", "duration": 1,
             "filter": {"type": "comb"}}]}}})",
         "/clips/a/layers/0/filter/type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A try block instead of EXPECT_THROW, because the message has to be inspected too.
        // ADD_FAILURE is reached only when the parser returns normally; an exception of another
        // type escapes the catch and fails the test.
        try {
            parseClipRecipes(nlohmann::json::parse(c.json), "test.json");
            ADD_FAILURE() << "accepted";
        } catch (const ClipRecipeError& error) {
            // Only a fragment has to match, so the wording around the path can change without
            // touching the table.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ClipRecipeTest, AMissingOrBrokenFileIsAClearError) {
    EXPECT_THROW(readClipRecipes("/nonexistent/clips.json"), SceneError);
    EXPECT_THROW(readClipRecipes(LONGSHOT_TEST_DATA_DIR "/broken_clips.json"), SceneError);
    // On Linux a folder can be opened like a file and fails only when it is read, so checking the
    // open alone would not catch this case.
    EXPECT_THROW(readClipRecipes(LONGSHOT_TEST_DATA_DIR), SceneError);  // a folder
}

}  // namespace
}  // namespace longshot

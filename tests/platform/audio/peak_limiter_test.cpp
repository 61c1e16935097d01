// The mix's limiter: sound below the ceiling passes unchanged, only later by the look-ahead;
// louder sound never passes the ceiling, whatever the blocks it comes in; both channels dip
// together; and after the loud moment the sound is again exactly what was mixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/audio/peak_limiter.h"

namespace longshot {
namespace {

constexpr int kRate = 48000;

std::vector<float> signal(double seconds, const std::function<float(int)>& sampleAt) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = sampleAt(static_cast<int>(i));
    return samples;
}

float sine(int i, float amplitude, double hz = 440.0) {
    return amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
}

// Sends the samples through in blocks of `blockFrames`, as the engine does frame by frame.
std::vector<float> limited(std::vector<float> samples, std::size_t blockFrames, int channels = 1) {
    PeakLimiter limiter(kRate, channels);
    const std::size_t block = blockFrames * channels;
    for (std::size_t at = 0; at < samples.size(); at += block)
        limiter.process(
            std::span<float>(samples).subspan(at, std::min(block, samples.size() - at)));
    return samples;
}

float loudest(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(PeakLimiter, SoundBelowTheCeilingPassesUnchangedOnlyLater) {
    const std::vector<float> in = signal(0.5, [](int i) { return sine(i, 0.85f); });
    const std::vector<float> out = limited(in, 960);
    const std::size_t delay = PeakLimiter(kRate, 1).delayFrames();
    EXPECT_GT(delay, 0u);
    EXPECT_LE(delay, static_cast<std::size_t>(0.005 * kRate)) << "later than a shot's flash";
    for (std::size_t i = 0; i < delay; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = delay; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - delay]) << i;
}

TEST(PeakLimiter, NothingPassesTheCeilingWhateverTheBlocks) {
    struct Case {
        const char* what;
        std::function<float(int)> sampleAt;
    };
    const Case cases[] = {
        {"a sine at twice full scale", [](int i) { return sine(i, 2.0f); }},
        {"one sample spike in silence", [](int i) { return i == 5000 ? -10.0f : 0.0f; }},
        {"a square wave", [](int i) { return (i / 50) % 2 ? 1.5f : -1.5f; }},
        {"a sudden burst after quiet sound",
         [](int i) { return i < 9000 ? sine(i, 0.3f) : sine(i, 4.0f, 3000.0); }},
    };
    for (const Case& c : cases) {
        const std::vector<float> in = signal(0.4, c.sampleAt);
        for (std::size_t block : {std::size_t{1}, std::size_t{37}, std::size_t{960}}) {
            const std::vector<float> out = limited(in, block);
            EXPECT_LE(loudest(out), PeakLimiter::kCeiling) << c.what << ", blocks of " << block;
            // Held at the ceiling, not silenced.
            EXPECT_GT(loudest(out), 0.9f * PeakLimiter::kCeiling) << c.what;
        }
    }
}

TEST(PeakLimiter, TheGainRecoversGraduallyAfterTheLoudMoment) {
    // A loud tenth of a second, then quiet sound.
    const auto sampleAt = [](int i) { return i < kRate / 10 ? sine(i, 2.0f) : sine(i, 0.5f); };
    const std::vector<float> in = signal(1.4, sampleAt);
    const std::vector<float> out = limited(in, 960);
    const std::size_t delay = PeakLimiter(kRate, 1).delayFrames();
    auto gainAround = [&](double seconds) {
        const auto from = static_cast<std::size_t>(seconds * kRate);
        float inPeak = 0.0f, outPeak = 0.0f;
        for (std::size_t i = from; i < from + kRate / 100; ++i) {
            inPeak = std::max(inPeak, std::abs(in[i]));
            outPeak = std::max(outPeak, std::abs(out[i + delay]));
        }
        return outPeak / inPeak;
    };
    EXPECT_LT(gainAround(0.11), 0.6f) << "the gain jumped back at once";
    EXPECT_GT(gainAround(0.35), gainAround(0.15));
    for (auto i = static_cast<std::size_t>(1.2 * kRate); i + delay < out.size(); ++i)
        ASSERT_EQ(out[i + delay], in[i]) << "still limited a second later, at " << i;
}

TEST(PeakLimiter, BothChannelsDipTogether) {
    // Left loud, right quiet: the right channel keeps its place under the left.
    const std::vector<float> in =
        signal(0.2, [](int i) { return i % 2 ? sine(i / 2, 0.3f) : sine(i / 2, 3.0f); });
    const std::vector<float> out = limited(in, 480, /*channels=*/2);
    float leftIn = 0, leftOut = 0, rightIn = 0, rightOut = 0;
    for (std::size_t i = out.size() / 2; i < out.size(); ++i) {
        (i % 2 ? rightIn : leftIn) = std::max(i % 2 ? rightIn : leftIn, std::abs(in[i]));
        (i % 2 ? rightOut : leftOut) = std::max(i % 2 ? rightOut : leftOut, std::abs(out[i]));
    }
    EXPECT_LE(leftOut, PeakLimiter::kCeiling);
    EXPECT_NEAR(rightOut / leftOut, rightIn / leftIn, 0.01f);
}

}  // namespace
}  // namespace longshot

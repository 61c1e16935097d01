// The frame pacer on a clock the test moves: frames one period apart at the target rate,
// catching up on a slightly late frame, starting afresh after a very late one; and the same
// deadlines told without waiting, on a beat of callbacks such as a browser's animation frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/frame_length.h"
#include "platform/window/frame_pacer.h"

namespace longshot {
namespace {

class FramePacerTest : public ::testing::Test {
protected:
    // Every reading of the clock costs a tenth of a millisecond; sleeping moves it on.
    FramePacer pacer_{[this] { return now_ += 0.0001; }, [this](double s) { now_ += s; }};
    double now_ = 100.0;

    // Runs frames whose work takes the given seconds; returns when each frame began.
    std::vector<double> run(int framesPerSecond, const std::vector<double>& work) {
        std::vector<double> starts;
        for (double w : work) {
            pacer_.beginFrame(framesPerSecond);
            starts.push_back(now_);
            now_ += w;
        }
        return starts;
    }
};

TEST_F(FramePacerTest, HoldsFramesToTheTargetRate) {
    EXPECT_NEAR(pacer_.beginFrame(40), kFrameSeconds, 1e-9) << "the first frame";
    now_ += 0.004;
    EXPECT_NEAR(pacer_.beginFrame(40), 0.025, 0.0006);
    const std::vector<double> starts = run(40, {0.005, 0.010, 0.002, 0.020});
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 0.025, 0.0006);
}

TEST_F(FramePacerTest, ASlightlyLateFrameIsMadeUpAndAVeryLateOneIsNot) {
    const std::vector<double> late = run(40, {0.005, 0.030, 0.005, 0.005});
    EXPECT_NEAR(late[2] - late[1], 0.030, 0.0006);
    EXPECT_NEAR(late[3] - late[2], 0.020, 0.0006) << "back on the 25 ms beat";

    const std::vector<double> stalled = run(40, {0.005, 0.200, 0.005, 0.005});
    EXPECT_NEAR(stalled[2] - stalled[1], 0.200, 0.0006);
    EXPECT_NEAR(stalled[3] - stalled[2], 0.025, 0.0006) << "no hurried frames after a stall";
}

TEST_F(FramePacerTest, NoTargetMeansNoWaiting) {
    const std::vector<double> starts = run(0, {0.003, 0.003, 0.003});
    EXPECT_NEAR(starts[2] - starts[1], 0.003, 0.0005);
    EXPECT_NEAR(pacer_.beginFrame(-1), 0.003, 0.0005);
}

// Calls frameIfDue on a beat `beat` seconds apart, `calls` times, every fourth call from the
// third on `early` seconds early; returns the seconds each frame that came was given.
std::vector<double> onBeat(FramePacer& pacer, double& now, int framesPerSecond, double beat,
                           int calls, double early = 0.0) {
    std::vector<double> frames;
    const double start = now;
    for (int i = 0; i < calls; ++i) {
        now = start + i * beat - (i % 4 == 2 ? early : 0.0);
        if (auto seconds = pacer.frameIfDue(framesPerSecond)) frames.push_back(*seconds);
    }
    now = start + calls * beat;
    return frames;
}

TEST_F(FramePacerTest, OnABeatFramesComeWhenDue) {
    // 40 frames a second from a 60 Hz beat: two frames in every three beats.
    const std::vector<double> frames = onBeat(pacer_, now_, 40, 1.0 / 60, 180);
    EXPECT_NEAR(static_cast<double>(frames.size()), 120.0, 1.0);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double beats = frames[i] * 60.0;
        EXPECT_NEAR(beats, std::round(beats), 0.05) << "frames fall on beats, frame " << i;
        EXPECT_LE(std::round(beats), 2.0) << "no beat left waiting past the deadline, frame " << i;
    }
    EXPECT_EQ(onBeat(pacer_, now_, 0, 1.0 / 60, 10).size(), 10u) << "no target: every beat";
}

TEST_F(FramePacerTest, ABeatJustBeforeTheDeadlineIsOnTime) {
    // 30 frames a second from a 60 Hz beat some of whose calls come a millisecond early: every
    // other beat, never a frame held back to the third beat and the next one hurried.
    const std::vector<double> frames = onBeat(pacer_, now_, 30, 1.0 / 60, 120, 0.001);
    EXPECT_EQ(frames.size(), 60u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i] * 60.0, 2.0, 0.15) << "frame " << i;
}

TEST_F(FramePacerTest, OnABeatAStallIsNotMadeUp) {
    onBeat(pacer_, now_, 40, 1.0 / 60, 30);
    now_ += 0.5;
    const std::vector<double> after = onBeat(pacer_, now_, 40, 1.0 / 60, 30);
    ASSERT_FALSE(after.empty());
    EXPECT_GT(after[0], 0.5) << "the stalled frame is given its time";
    EXPECT_NEAR(static_cast<double>(after.size()), 20.0, 1.0) << "and no burst follows";
}

}  // namespace
}  // namespace longshot

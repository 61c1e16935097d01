// The frame pacer on a clock the test moves: frames one period apart at the target rate,
// catching up on a slightly late frame, starting afresh after a very late one.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace longshot

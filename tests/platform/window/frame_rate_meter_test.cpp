#include "platform/window/frame_rate_meter.h"

#include <gtest/gtest.h>

namespace longshot {
namespace {

TEST(FrameRateMeter, ReportsOncePerSecondWithTheMedianWork) {
    FrameRateMeter meter;
    // 40 frames a second; one slow frame must not move the median.
    for (int i = 0; i < 40; ++i) {
        const double work = i == 7 ? 0.2 : 0.010;
        EXPECT_FALSE(meter.addFrame(i / 40.0, work).has_value()) << "frame " << i;
    }
    const auto line = meter.addFrame(1.0, 0.010);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "40.0 fps, frame work 10.0 ms (100 fps uncapped)");
    // The next second starts counting from the frame that closed the last one.
    for (int i = 1; i < 20; ++i) EXPECT_FALSE(meter.addFrame(1.0 + i / 20.0, 0.025).has_value());
    EXPECT_EQ(meter.addFrame(2.0, 0.025).value(), "20.0 fps, frame work 25.0 ms (40 fps uncapped)");
}

}  // namespace
}  // namespace longshot

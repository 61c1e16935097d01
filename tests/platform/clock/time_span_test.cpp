// Elapsed time in whole units and parts, truncated toward zero with the span's sign.
#include "platform/clock/local_time.h"

#include <gtest/gtest.h>

namespace longshot {
namespace {

// Holds one span in seconds with the values expected from each TimeSpan accessor, in two kinds:
// whole units count the entire span, while parts are what remains below the next larger unit. The
// table test checks both for positive, negative and zero spans, and the second test checks the
// sign of TimeSpan::between.
struct SpanCase {
    std::int64_t seconds;
    std::int64_t wholeMinutes;
    int minutesPart;
    int secondsPart;
    std::int64_t wholeHours;
    int hoursPart;
    std::int64_t wholeDays;
};

TEST(TimeSpan, WholeUnitsAndPartsTruncateTowardZero) {
    // Truncation keeps whole units and parts on the same side of zero: -90 s is -1 min and -30 s,
    // where rounding down would give -2 min and +30 s. In the long row, 93784 = 1563 * 60 + 4,
    // 1563 = 26 * 60 + 3 and 26 = 24 + 2.
    const SpanCase cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {179, 2, 2, 59, 0, 0, 0},
        {180, 3, 3, 0, 0, 0, 0},
        {-1, 0, 0, -1, 0, 0, 0},
        {-90, -1, -1, -30, 0, 0, 0},
        {-181, -3, -3, -1, 0, 0, 0},
        {93784, 1563, 3, 4, 26, 2, 1},  // 1 day 2 h 3 min 4 s
        {-93784, -1563, -3, -4, -26, -2, -1},
    };
    for (const SpanCase& c : cases) {
        const TimeSpan span(std::chrono::seconds(c.seconds));
        EXPECT_EQ(span.wholeMinutes(), c.wholeMinutes) << c.seconds;
        EXPECT_EQ(span.minutesPart(), c.minutesPart) << c.seconds;
        EXPECT_EQ(span.secondsPart(), c.secondsPart) << c.seconds;
        EXPECT_EQ(span.wholeHours(), c.wholeHours) << c.seconds;
        EXPECT_EQ(span.hoursPart(), c.hoursPart) << c.seconds;
        EXPECT_EQ(span.wholeDays(), c.wholeDays) << c.seconds;
    }
}

TEST(TimeSpan, BetweenIsNegativeWhenTheEndIsEarlier) {
    const LocalTime stamp(date::local_days(date::year(2026) / 12 / 23));
    // The start comes first and is subtracted from the end; swapping the arguments flips the sign.
    EXPECT_EQ(TimeSpan::between(stamp, stamp + std::chrono::minutes(3)).wholeSeconds(), 180);
    EXPECT_TRUE(TimeSpan::between(stamp, stamp - std::chrono::seconds(1)).isNegative());
}

}  // namespace
}  // namespace longshot

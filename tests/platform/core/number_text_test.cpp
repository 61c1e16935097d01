// Numbers as text: the printf-and-strtod forms the browser build uses give the same texts and
// the same readings as the standard library's std::to_chars and std::from_chars.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/number_text.h"

namespace longshot {
namespace {

// The reference text. Without a format or precision, std::to_chars writes the shortest text that
// reads back as the same value. It adds no terminating zero, so the string has to end at
// result.ptr.
template <typename Real>
std::string libraryText(Real value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The same for the portable writer. The shortest text of a double takes at most 24 characters, as
// in "-1.7976931348623157e+308", so 64 leave ample room and an error here is a failure.
template <typename Real>
std::string portableText(Real value) {
    char text[64];
    const auto result = portable::numberToChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(text, result.ptr);
}

// The same list tests different things in each type: 1e-45 becomes the smallest subnormal float
// but is an ordinary double, and 123456789 is rounded to 123456792 as a float. Negative zero is
// listed because its sign must be written too.
template <typename Real>
std::vector<Real> edgeValues() {
    using Limits = std::numeric_limits<Real>;
    return {Real(0),
            -Real(0),
            Real(1),
            Real(-1),
            Real(0.1),
            Real(0.5),
            Real(100),
            Real(123456789),
            Real(1e20),
            Real(1e-5),
            Real(1.5e-4),
            Real(0.001),
            Real(3.0),
            Real(2.5e15),
            Real(1e21),
            Limits::max(),
            Limits::lowest(),
            Limits::min(),
            Limits::denorm_min(),
            Limits::epsilon(),
            Limits::infinity(),
            -Limits::infinity(),
            Real(1) / Real(3),
            Real(12345.678),
            Real(9.999999e9),
            Real(1e-45),
            Real(65536)};
}

// Bits must be an unsigned type as large as Real, since the copy below reads sizeof value bytes
// from it. For float the cast keeps the low 32 bits of each draw.
template <typename Real, typename Bits>
void expectSameTextsAsTheLibrary(int randomCount) {
    for (Real value : edgeValues<Real>())
        EXPECT_EQ(portableText(value), libraryText(value)) << "value " << libraryText(value);
    // Random bit patterns cover every exponent and digit count.
    std::mt19937_64 draw(7);
    // Counts only differing texts and reports the first five, so a broken writer doesn't flood the
    // output; one mismatch is enough to fail.
    int mismatches = 0;
    for (int i = 0; i < randomCount; ++i) {
        const Bits bits = static_cast<Bits>(draw());
        Real value;
        std::memcpy(&value, &bits, sizeof value);
        // Random NaN patterns differ in sign and payload, so only the plain NaN is compared, in
        // the test below.
        if (std::isnan(value)) continue;
        if (portableText(value) != libraryText(value) && ++mismatches <= 5)
            ADD_FAILURE() << portableText(value) << " written, the library writes "
                          << libraryText(value);
    }
}

TEST(NumberTextTest, WritesTheLibrarysShortestTexts) {
    expectSameTextsAsTheLibrary<float, std::uint32_t>(100000);
    expectSameTextsAsTheLibrary<double, std::uint64_t>(20000);
    EXPECT_EQ(portableText(std::nanf("")), "nan");
    // "1234.5" needs six characters and the buffer has three.
    char small[3];
    EXPECT_EQ(portable::numberToChars(small, small + sizeof small, 1234.5f).ec,
              std::errc::value_too_large);
}

TEST(NumberTextTest, ReadsWhatTheLibraryReadsAndStopsWhereItStops) {
    const std::vector<std::string> texts = {
        "0",     "-0",           "1.5",      "1e10", "1E-3",    ".5",    "5.",    "-2.5e+3",
        "inf",   "-INF",         "infinity", "nan",  "nan(12)", "1e",    "1e+",   "1.5x",
        "+1",    " 1",           "",         "-",    ".",       "0x10",  "1e400", "1e-400",
        "1e-40", "3.4028236e38", "12abc",    "e5",   "--1",     "1.2.3", "7e-46"};
    for (const std::string& text : texts) {
        // Where the library reports an error, only the error code and the stopping place are
        // compared, not the value.
        float library = 42.0f, ours = 42.0f;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), library);
        const auto got = portable::numberFromChars(text.data(), text.data() + text.size(), ours);
        EXPECT_EQ(got.ec, expected.ec) << '"' << text << '"';
        // The stopping place matters as much as the number: "1.5x" ends after three characters,
        // "1e+" after one, and "+1" isn't read at all because std::from_chars takes no plus sign.
        EXPECT_EQ(got.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
        if (expected.ec == std::errc() && !std::isnan(library)) {
            EXPECT_EQ(ours, library) << '"' << text << '"';
        }
        // Each text is read again as a double because the ranges differ: "3.4028236e38" overflows
        // a float and "7e-46" is too small for one, yet both are ordinary doubles.
        double libraryDouble = 42.0, oursDouble = 42.0;
        const auto expectedDouble =
            std::from_chars(text.data(), text.data() + text.size(), libraryDouble);
        const auto gotDouble =
            portable::numberFromChars(text.data(), text.data() + text.size(), oursDouble);
        EXPECT_EQ(gotDouble.ec, expectedDouble.ec) << '"' << text << '"';
        EXPECT_EQ(gotDouble.ptr, expectedDouble.ptr) << '"' << text << '"';
        if (expectedDouble.ec == std::errc() && !std::isnan(libraryDouble)) {
            EXPECT_EQ(oursDouble, libraryDouble) << '"' << text << '"';
        }
    }
}

}  // namespace
}  // namespace longshot

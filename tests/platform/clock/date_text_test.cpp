// Date texts in each culture's pattern: written exactly, read back, and refused when malformed.
#include "platform/clock/date_text.h"

#include <gtest/gtest.h>

#include "platform/clock/device_clock.h"

namespace longshot {
namespace {

using namespace std::chrono_literals;

// Checks formatDateTime and parseDateTime against each other and against fixed texts, culture by
// culture. Times are built here from calendar parts plus a time of day, so the expected values do
// not depend on the parser under test. Writing has one exact form, reading allows a little more,
// and a text that does not fit the culture gives nullopt. The last test goes through
// DeviceClock::readStoredDateText, which tries further cultures when the device's own does not
// fit.
LocalTime at(int year, unsigned month, unsigned day, std::chrono::seconds timeOfDay) {
    return LocalTime(date::local_days(date::year(year) / date::month(month) / date::day(day))) +
           timeOfDay;
}

// The text is used both ways: as the exact output for the time and as input that must give the
// time back.
struct TextCase {
    Culture culture;
    LocalTime time;
    const char* text;
};

// The rows sit on the edges of each pattern. The 12-hour clock has no hour 0, so 00:05:09 is
// written 12:05:09 AM and noon is 12:00:00 PM. The ja-JP hour has no leading zero, 0:05:09, where
// fr-FR writes 00:05:09. Years may have five digits, up to 32767, the largest the date library's
// year type holds.
const TextCase kWritten[] = {
    {Culture::EnUs, at(2017, 8, 16, 14h + 23min), "8/16/2017 2:23:00 PM"},
    {Culture::EnUs, at(2018, 1, 2, 5min + 9s), "1/2/2018 12:05:09 AM"},
    {Culture::EnUs, at(2026, 12, 23, 12h), "12/23/2026 12:00:00 PM"},
    {Culture::EnUs, at(2026, 12, 23, 11h + 59min + 59s), "12/23/2026 11:59:59 AM"},
    {Culture::EnGb, at(2017, 8, 16, 14h + 23min), "16/08/2017 14:23:00"},
    {Culture::DeDe, at(2017, 8, 16, 14h + 23min), "16.08.2017 14:23:00"},
    {Culture::FrFr, at(2018, 1, 2, 5min + 9s), "02/01/2018 00:05:09"},
    {Culture::JaJp, at(2017, 8, 16, 14h + 23min), "2017/08/16 14:23:00"},
    {Culture::JaJp, at(2018, 1, 2, 5min + 9s), "2018/01/02 0:05:09"},
    {Culture::EnUs, at(10000, 1, 1, 0s), "1/1/10000 12:00:00 AM"},
    {Culture::JaJp, at(32767, 12, 31, 23h + 59min + 59s), "32767/12/31 23:59:59"},
};

TEST(DateText, WritesEachCulturesPatternAndReadsItBack) {
    for (const TextCase& c : kWritten) {
        EXPECT_EQ(formatDateTime(c.time, c.culture), c.text);
        EXPECT_EQ(parseDateTime(c.text, c.culture), c.time) << c.text;
    }
}

TEST(DateText, ReadsLooserDigitsAndCaseOfTheSamePattern) {
    const LocalTime expected = at(2017, 8, 16, 14h + 3min + 5s);
    // Leading zeros may be added or left out, the designator may be in lower case, and spaces
    // around the whole text are ignored. The separators still have to be those of the culture.
    EXPECT_EQ(parseDateTime("08/16/2017 02:03:05 pm", Culture::EnUs), expected);
    EXPECT_EQ(parseDateTime("  8/16/2017 2:3:5 PM ", Culture::EnUs), expected);
    EXPECT_EQ(parseDateTime("16.8.2017 14:03:05", Culture::DeDe), expected);
}

TEST(DateText, RefusesTextsThatAreNotThisCulturesDates) {
    // These mark where the leniency ends. With a designator the hour runs from 1 to 12, so both 13
    // PM and 0 AM fail. Spaces are ignored only at the ends, so a doubled one in the middle fails,
    // and a year of two digits is not expanded. Day 0, year 0, second 60 and hour 24 are out of
    // range.
    const std::pair<Culture, const char*> refused[] = {
        {Culture::EnUs, ""},
        {Culture::EnUs, "garbage"},
        {Culture::EnUs, "16/08/2017 14:23:00"},  // written in en-GB
        {Culture::EnUs, "16.08.2017 14:23:00"},  // written in de-DE
        {Culture::EnUs, "8/16/2017 14:23:00"},   // no designator
        {Culture::EnUs, "8/16/2017 2:23:00 XM"},
        {Culture::EnUs, "8/16/2017 13:23:00 PM"},
        {Culture::EnUs, "8/16/2017 0:23:00 AM"},
        {Culture::EnUs, "2/29/2017 2:23:00 PM"},  // not a leap year
        {Culture::EnUs, "8/16/17 2:23:00 PM"},
        {Culture::EnUs, "8/16/2017 2:23 PM"},
        {Culture::EnUs, "8/16/2017 2:23:60 PM"},
        {Culture::EnUs, "8/16/2017 2:23:00 PM and more"},
        {Culture::EnUs, "8/16/2017  2:23:00 PM"},
        {Culture::EnGb, "8/16/2017 2:23:00 PM"},  // written in en-US after a locale change
        {Culture::DeDe, "16.08.2017 24:00:00"},
        {Culture::JaJp, "16/08/2017 14:23:00"},
        {Culture::FrFr, "00/08/2017 14:23:00"},
        {Culture::FrFr, "16/08/0000 14:23:00"},
        {Culture::FrFr, "16/08/32768 14:23:00"},  // past what the calendar holds
        {Culture::FrFr, "16/08/100000 14:23:00"},
    };
    for (const auto& [culture, text] : refused) {
        EXPECT_EQ(parseDateTime(text, culture), std::nullopt)
            << cultureName(culture) << " " << text;
    }
}

TEST(DateText, StoredDatesAreReadInTheDeviceCultureThenEnUsThenEveryOther) {
    // A day of 12 or less, where a month-first pattern could misread a day-first text.
    for (const LocalTime time : {at(2017, 8, 3, 14h + 23min), at(10000, 1, 12, 0s)}) {
        // Written by every culture, read by every culture.
        for (const Culture writer : kSupportedCultures) {
            // The 3rd of August in en-GB is 03/08/2017 14:23:00, which a month-first reader could
            // take for 8 March. The missing AM or PM makes en-US refuse it, so the search moves on
            // to a day-first culture. Accepting en-US texts without a designator would silently
            // swap day and month here.
            for (const Culture reader : kSupportedCultures) {
                // A new clock for each pair, so nothing carries over from one reader to the next.
                EXPECT_EQ(DeviceClock{reader}.readStoredDateText(formatDateTime(time, writer)),
                          time)
                    << cultureName(writer) << " read in " << cultureName(reader);
            }
        }
    }
    // When no culture fits, the result is empty rather than a default date.
    EXPECT_EQ(DeviceClock{Culture::DeDe}.readStoredDateText("yesterday"), std::nullopt);
    EXPECT_EQ(DeviceClock{Culture::DeDe}.readStoredDateText(""), std::nullopt);
}

}  // namespace
}  // namespace longshot

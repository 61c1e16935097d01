// Writing and reading date-time texts by a pattern of fields: yyyy M MM d dd H HH h hh mm ss tt.
#include "platform/clock/date_text.h"

#include <cstdio>

namespace longshot {

namespace {

// One run of a pattern: a field such as "MM", or one literal character.
struct PatternPart {
    char field = 0;  // 0 for a literal
    int width = 1;   // letters in the run; for a literal, 1
    char literal = 0;
};

// A letter listed here is read as a field wherever it stands in a pattern, so none of them can
// serve as literal text.
bool isFieldLetter(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' ||
           c == 't';
}

// The part that starts at `position`.
PatternPart partAt(std::string_view pattern, std::size_t position) {
    // `position` must lie inside the pattern. Callers step on by the returned width, so "MM/dd"
    // comes out as M of width 2, a literal '/', and d of width 2.
    const char c = pattern[position];
    if (!isFieldLetter(c)) return PatternPart{0, 1, c};
    int width = 1;
    while (position + width < pattern.size() && pattern[position + width] == c) ++width;
    return PatternPart{c, width, 0};
}

// What parseDateTime has read so far. `afternoon` stays empty until a designator is read, which
// tells a missing one from AM.
struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;  // 0..23, or 1..12 while `afternoon` is known
    int minute = 0;
    int second = 0;
    bool twelveHour = false;
    std::optional<bool> afternoon;
};

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string formatDateTime(LocalTime time, Culture culture) {
    // Floor rounds down for times before 1970 too, so the time of day left over is never negative:
    // one second before 1970 is 23:59:59 on 1969-12-31.
    const auto day = date::floor<date::days>(time);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss<std::chrono::seconds> clock(time - day);
    const int hour = static_cast<int>(clock.hours().count());

    const std::string_view pattern = dateTimePattern(culture);
    std::string text;
    for (std::size_t position = 0; position < pattern.size();) {
        const PatternPart part = partAt(pattern, position);
        // Stepped on before the switch, because the literal and AM/PM cases go straight to the
        // next part.
        position += part.width;
        int number = 0;
        switch (part.field) {
            case 0:
                text += part.literal;
                continue;
            case 't':
                text += hour < 12 ? "AM" : "PM";
                continue;
            case 'y':
                number = static_cast<int>(ymd.year());
                break;
            case 'M':
                number = static_cast<int>(static_cast<unsigned>(ymd.month()));
                break;
            case 'd':
                number = static_cast<int>(static_cast<unsigned>(ymd.day()));
                break;
            case 'H':
                number = hour;
                break;
            case 'h':
                // A twelve-hour clock has no hour 0: both 0 and 12 are written as 12, and 14 as 2.
                number = hour % 12 == 0 ? 12 : hour % 12;
                break;
            case 'm':
                number = static_cast<int>(clock.minutes().count());
                break;
            case 's':
                number = static_cast<int>(clock.seconds().count());
                break;
        }
        char digits[16];
        // The run's length is the least number of digits, padded with zeros: 8 gives "8" for M and
        // "08" for MM. Longer numbers are not cut, so the year 12000 keeps its five digits under
        // yyyy.
        std::snprintf(digits, sizeof digits, "%0*d", part.width, number);
        text += digits;
    }
    return text;
}

// Walks the same pattern parts as formatDateTime, with `at` marking how far the text has been
// used. Fields are only collected on the way; their ranges are checked together at the end.
std::optional<LocalTime> parseDateTime(std::string_view text, Culture culture) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

    const std::string_view pattern = dateTimePattern(culture);
    Fields fields;
    std::size_t at = 0;
    for (std::size_t position = 0; position < pattern.size();) {
        const PatternPart part = partAt(pattern, position);
        position += part.width;
        if (part.field == 0) {
            // Literals must match exactly, which is much of what tells cultures apart. "05/08/2017
            // 10:00:00" fails as en-US because the text ends where the space before AM or PM
            // should stand.
            if (at >= text.size() || text[at] != part.literal) return std::nullopt;
            ++at;
            continue;
        }
        if (part.field == 't') {
            if (at + 2 > text.size() || upper(text[at + 1]) != 'M') return std::nullopt;
            const char designator = upper(text[at]);
            if (designator != 'A' && designator != 'P') return std::nullopt;
            fields.afternoon = designator == 'P';
            at += 2;
            continue;
        }
        // A year has at least the pattern's digits, and one more past 9999 (as it was
        // written); other numbers one or two, however the pattern pads them.
        const int fewest = part.field == 'y' ? part.width : 1;
        const int most = part.field == 'y' ? part.width + 1 : 2;
        int number = 0;
        int digits = 0;
        // Takes as many digits as the field allows and leaves the rest to the next part. For a
        // month, "816" gives 81, and the 6 then fails against the separator.
        while (digits < most && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            number = number * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits < fewest) return std::nullopt;
        switch (part.field) {
            case 'y':
                fields.year = number;
                break;
            case 'M':
                fields.month = number;
                break;
            case 'd':
                fields.day = number;
                break;
            case 'H':
                fields.hour = number;
                break;
            case 'h':
                fields.hour = number;
                fields.twelveHour = true;
                break;
            case 'm':
                fields.minute = number;
                break;
            case 's':
                fields.second = number;
                break;
        }
    }
    // The pattern is used up here, so leftover text such as the "x" in "2:23:00 PMx" means that
    // the text does not follow it.
    if (at != text.size()) return std::nullopt;

    if (fields.twelveHour) {
        // The range is tested before the conversion, since the remainder would turn 0 or 13 into
        // an hour that looks valid.
        if (fields.hour < 1 || fields.hour > 12 || !fields.afternoon) return std::nullopt;
        // 12 AM becomes 0, 12 PM becomes 0 + 12 = 12, and 2 PM becomes 2 + 12 = 14.
        fields.hour = fields.hour % 12 + (*fields.afternoon ? 12 : 0);
    }
    const date::year_month_day ymd{date::year(fields.year), date::month(fields.month),
                                   date::day(fields.day)};
    // The year is tested as it was read, because five digits can reach 99999, more than the
    // calendar type holds. ok() refuses a month or day of 0 and dates such as February 30.
    if (fields.year < 1 || fields.year > kLatestYear || !ymd.ok() || fields.hour > 23 ||
        fields.minute > 59 || fields.second > 59) {
        return std::nullopt;
    }
    return LocalTime(date::local_days(ymd)) + std::chrono::hours(fields.hour) +
           std::chrono::minutes(fields.minute) + std::chrono::seconds(fields.second);
}

}  // namespace longshot

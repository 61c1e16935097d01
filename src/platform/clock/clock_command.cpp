// Reading the `clock` scenario command: an absolute date-time or a signed amount with a unit.
#include "platform/clock/clock_command.h"

#include <charconv>
#include <cstdint>

#include "platform/core/number_text.h"

namespace longshot {

namespace {

// Strips spaces and tabs only. A text made of nothing else gives an empty view, which then matches
// neither form of the command. The result points into the caller's text.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::chrono::seconds> parseAmount(std::string_view text) {
    const bool back = text.front() == '-';
    const std::string_view number = text.substr(1, text.size() - 2);
    std::int64_t count = 0;
    const auto [end, error] = numberFromChars(number.data(), number.data() + number.size(), count);
    // Up to a billion units, so that even days fit in the seconds count.
    if (error != std::errc() || end != number.data() + number.size() || number.empty() ||
        count < 0 || count > 1'000'000'000) {
        return std::nullopt;
    }
    std::int64_t unitSeconds = 0;
    switch (text.back()) {
        case 's':
            unitSeconds = 1;
            break;
        case 'm':
            unitSeconds = 60;
            break;
        case 'h':
            unitSeconds = 3600;
            break;
        case 'd':
            unitSeconds = 86400;
            break;
        default:
            return std::nullopt;
    }
    return std::chrono::seconds((back ? -count : count) * unitSeconds);
}

// The digits of one field, exactly `width` of them, starting at `at`.
std::optional<int> fieldAt(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "YYYY-MM-DD HH:MM:SS", with five digits for the years from 10000, read digit by digit: the
// calendar library's parser reads seconds as a floating value, and a stray byte there gives a
// NaN it then casts.
std::optional<LocalTime> parseDateAndTime(std::string_view text) {
    if (text.size() != 19 && text.size() != 20) return std::nullopt;
    const std::size_t y = text.size() - 15;  // the year's digits; the rest follows at offsets
    if (text[y] != '-' || text[y + 3] != '-' || text[y + 6] != ' ' || text[y + 9] != ':' ||
        text[y + 12] != ':')
        return std::nullopt;
    const auto year = fieldAt(text, 0, y), month = fieldAt(text, y + 1, 2),
               day = fieldAt(text, y + 4, 2);
    const auto hour = fieldAt(text, y + 7, 2), minute = fieldAt(text, y + 10, 2),
               second = fieldAt(text, y + 13, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Beyond what the calendar holds, a year would wrap round.
    if (*year > kLatestYear) return std::nullopt;
    const date::year_month_day ymd{date::year(*year), date::month(static_cast<unsigned>(*month)),
                                   date::day(static_cast<unsigned>(*day))};
    if (!ymd.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return LocalTime(date::local_days(ymd)) + std::chrono::hours(*hour) +
           std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

}  // namespace

std::optional<ClockCommand> parseClockCommand(std::string_view arguments) {
    arguments = trimmed(arguments);
    // A leading sign settles the form: a bad amount is refused and not tried as a date. A shorter
    // text such as "+" falls through and fails the date's length test.
    if (arguments.size() >= 3 && (arguments.front() == '+' || arguments.front() == '-')) {
        if (const std::optional<std::chrono::seconds> amount = parseAmount(arguments)) {
            return ClockAdvance{*amount};
        }
        return std::nullopt;
    }
    if (const std::optional<LocalTime> time = parseDateAndTime(arguments)) return ClockSet{*time};
    return std::nullopt;
}

bool applyClockCommand(DeviceClock& clock, const ClockCommand& command) {
    // An amount counts from clock.now(), be that the system's time or one set earlier. Either form
    // ends in set(), so after "+3m" a clock that followed the system stands still.
    const LocalTime time = std::holds_alternative<ClockSet>(command)
                               ? std::get<ClockSet>(command).time
                               : clock.now() + std::get<ClockAdvance>(command).amount;
    // Tested before set(), which takes whatever time it is given.
    if (time < kEarliestTime || time > kLatestTime) return false;
    clock.set(time);
    return true;
}

std::string formatClockTime(LocalTime time) {
    return date::format("%Y-%m-%d %H:%M:%S", time);
}

}  // namespace longshot

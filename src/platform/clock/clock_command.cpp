// Reading the `clock` scenario command: an absolute date-time or a signed amount with a unit.
#include "platform/clock/clock_command.h"

#include <charconv>
#include <cstdint>
#include <sstream>

namespace longshot {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::chrono::seconds> parseAmount(std::string_view text) {
    const bool back = text.front() == '-';
    const std::string_view number = text.substr(1, text.size() - 2);
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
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

}  // namespace

std::optional<ClockCommand> parseClockCommand(std::string_view arguments) {
    arguments = trimmed(arguments);
    if (arguments.size() >= 3 && (arguments.front() == '+' || arguments.front() == '-')) {
        if (const std::optional<std::chrono::seconds> amount = parseAmount(arguments)) {
            return ClockAdvance{*amount};
        }
        return std::nullopt;
    }
    std::istringstream in{std::string(arguments)};
    LocalTime time;
    in >> date::parse("%Y-%m-%d %H:%M:%S", time);
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return ClockSet{time};
}

bool applyClockCommand(DeviceClock& clock, const ClockCommand& command) {
    const LocalTime time = std::holds_alternative<ClockSet>(command)
                               ? std::get<ClockSet>(command).time
                               : clock.now() + std::get<ClockAdvance>(command).amount;
    if (time < kEarliestTime || time > kLatestTime) return false;
    clock.set(time);
    return true;
}

std::string formatClockTime(LocalTime time) {
    return date::format("%Y-%m-%d %H:%M:%S", time);
}

}  // namespace longshot

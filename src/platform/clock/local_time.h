// Local date and time as the device shows it, to the second, and the signed span between two.
#pragma once

#include <date/date.h>

#include <chrono>
#include <cstdint>

namespace longshot {

// A local wall-clock time, without a time zone: what the device's clock face reads.
using LocalTime = date::local_seconds;

// The years a clock time may stand in: what the calendar library can hold, so that a date written
// past 9999 reads back as it was.
inline constexpr int kEarliestYear = 1;
inline constexpr int kLatestYear = 32767;
inline constexpr LocalTime kEarliestTime{
    date::local_days(date::year(kEarliestYear) / date::January / 1)};
inline constexpr LocalTime kLatestTime{
    date::local_days(date::year(kLatestYear) / date::December / 31) + std::chrono::seconds(86399)};

// The signed time between two local times, read the way the game reads elapsed time: whole
// units truncate toward zero, and the parts carry the span's sign (-90 s is -1 min -30 s).
class TimeSpan {
public:
    constexpr explicit TimeSpan(std::chrono::seconds length) : length_(length) {}
    // How long from `from` to `to`; negative when `to` is earlier.
    static constexpr TimeSpan between(LocalTime from, LocalTime to) { return TimeSpan(to - from); }

    constexpr std::int64_t wholeDays() const { return length_.count() / 86400; }
    constexpr std::int64_t wholeHours() const { return length_.count() / 3600; }
    constexpr std::int64_t wholeMinutes() const { return length_.count() / 60; }
    constexpr std::int64_t wholeSeconds() const { return length_.count(); }

    // The parts of days, hours, minutes and seconds, like a clock face of the span.
    constexpr int hoursPart() const { return static_cast<int>(wholeHours() % 24); }
    constexpr int minutesPart() const { return static_cast<int>(wholeMinutes() % 60); }
    constexpr int secondsPart() const { return static_cast<int>(wholeSeconds() % 60); }

    constexpr bool isNegative() const { return length_.count() < 0; }
    constexpr std::chrono::seconds length() const { return length_; }

private:
    std::chrono::seconds length_;
};

}  // namespace longshot

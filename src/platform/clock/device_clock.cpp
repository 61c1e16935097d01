// The system's local time to the second, or the time a test or scenario set.
#include "platform/clock/device_clock.h"

#include <ctime>

#include "platform/clock/date_text.h"

namespace longshot {

LocalTime DeviceClock::now() const {
    if (setTime_) return *setTime_;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const date::year_month_day day{date::year(local.tm_year + 1900),
                                   date::month(static_cast<unsigned>(local.tm_mon + 1)),
                                   date::day(static_cast<unsigned>(local.tm_mday))};
    // A leap second reads as the last second of its minute.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return LocalTime(date::local_days(day)) + std::chrono::hours(local.tm_hour) +
           std::chrono::minutes(local.tm_min) + std::chrono::seconds(second);
}

std::string DeviceClock::formatDateTimeText(LocalTime time) const {
    return formatDateTime(time, culture_);
}

std::optional<LocalTime> DeviceClock::readStoredDateText(std::string_view text) const {
    if (lastText_ != text) {
        lastRead_ = readInAnyCulture(text);
        lastText_ = text;
    }
    return lastRead_;
}

std::optional<LocalTime> DeviceClock::readInAnyCulture(std::string_view text) const {
    if (const std::optional<LocalTime> time = parseDateTime(text, culture_)) return time;
    // The list starts with en-US, so it is tried right after the clock's own culture.
    for (const Culture other : kSupportedCultures) {
        if (other == culture_) continue;
        if (const std::optional<LocalTime> time = parseDateTime(text, other)) return time;
    }
    return std::nullopt;
}

}  // namespace longshot

// Date-time texts in a culture's general date and long-time pattern, as the store keeps dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/culture.h"
#include "platform/clock/local_time.h"

namespace longshot {

// "8/16/2017 2:23:00 PM" in en-US, "16.08.2017 14:23:00" in de-DE.
std::string formatDateTime(LocalTime time, Culture culture);

// Reads a text written in the culture's pattern. Numbers may have one digit or two where the
// pattern has either, AM and PM any case, and spaces may surround the text. Nothing when the text
// does not follow the pattern or names no real date and time (a text of another culture, say).
std::optional<LocalTime> parseDateTime(std::string_view text, Culture culture);

}  // namespace longshot

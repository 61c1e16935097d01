// The device clock: local date and time, and the culture its date texts are written in. Tests and
// scenarios set it to a fixed time and move it by hand.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/culture.h"
#include "platform/clock/local_time.h"

namespace longshot {

class DeviceClock {
public:
    // Follows the system's local time until set.
    explicit DeviceClock(Culture culture = Culture::EnUs) : culture_(culture) {}

    LocalTime now() const;
    Culture culture() const { return culture_; }

    // From here on the clock stands at `time` and moves only by advance().
    void set(LocalTime time) { setTime_ = time; }
    // Moves the clock on (or back, for a negative amount); a clock that followed the system
    // stands still from then on, at the moved time.
    void advance(std::chrono::seconds amount) { setTime_ = now() + amount; }
    bool isSet() const { return setTime_.has_value(); }

    // Now as a date text of the clock's culture, as the game stores it.
    std::string nowText() const { return formatDateTimeText(now()); }
    std::string formatDateTimeText(LocalTime time) const;
    // A date text the game stored, perhaps under another culture before the device's changed:
    // read in the clock's culture, then en-US, then each other culture. Nothing when none reads
    // it; the caller then falls back to its own default.
    std::optional<LocalTime> readStoredDateText(std::string_view text) const;

private:
    std::optional<LocalTime> readInAnyCulture(std::string_view text) const;

    Culture culture_;
    std::optional<LocalTime> setTime_;
    // The last stored text read and what it read: screens read their stamps on every frame.
    mutable std::optional<std::string> lastText_;
    mutable std::optional<LocalTime> lastRead_;
};

}  // namespace longshot

// The date reader: stored dates in every culture, and the scenario clock command. A date that is
// read must be written back and read again as the same time.
#include "mutation_runner.h"
#include "platform/clock/clock_command.h"
#include "platform/clock/date_text.h"

namespace longshot {
namespace {

// Offers the case bytes to two readers, the stored-date text of each supported culture and the
// clock command, and sends each time that comes out through a write-and-read check in every
// supported culture. A mismatch goes to failCase, which aborts. A case counts as taken once either
// reader yields a time.
void checkRoundTrip(LocalTime time, const std::string& from) {
    for (const Culture culture : kSupportedCultures) {
        const std::string written = formatDateTime(time, culture);
        if (parseDateTime(written, culture) != time)
            fuzz::failCase(std::string(cultureName(culture)) + " does not read back \"" + written +
                           "\", read from \"" + from + "\"");
    }
}

bool readDates(const std::string&, const std::string& bytes) {
    bool read = false;
    for (const Culture culture : kSupportedCultures) {
        if (const std::optional<LocalTime> time = DeviceClock{culture}.readStoredDateText(bytes)) {
            checkRoundTrip(*time, bytes);
            read = true;
        }
    }
    if (const std::optional<ClockCommand> command = parseClockCommand(bytes)) {
        DeviceClock clock;
        // A fixed start, midnight on 23 December 2026, keeps the hour of the run out of a
        // command's result, so the same bytes give the same time on replay.
        clock.set(LocalTime(date::local_days(date::year(2026) / 12 / 23)));
        if (applyClockCommand(clock, *command)) {
            checkRoundTrip(clock.now(), bytes);
            // The text is dropped; the call only puts the clock-face formatting through the same
            // times.
            formatClockTime(clock.now());
            read = true;
        }
    }
    return read;
}

}  // namespace
}  // namespace longshot

int main(int argc, char** argv) {
    return longshot::fuzz::runFuzzer(
        argc, argv, {"dates", longshot::readDates, {"/",  ".",    ":",     " ",     "AM",      "PM",
                                                    "am", "9999", "10000", "32767", "0000",    "12",
                                                    "31", "29",   "2/29",  "+",     "-",       "d",
                                                    "h",  "m",    "s",     "\t",    "24:00:00"}});
}

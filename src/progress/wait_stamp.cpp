// Reading a wait's stamp, and taking one far in the future back to the present.
#include "progress/wait_stamp.h"

#include <string>

#include "platform/runtime/behaviour.h"

namespace longshot {

std::optional<LocalTime> readWaitStamp(ProgressStore& store, const DeviceClock& clock,
                                       std::string_view key, std::chrono::seconds wait) {
    const std::string text = store.readText(key);
    const std::optional<LocalTime> stamp = clock.readStoredDateText(text);
    if (!stamp) return std::nullopt;
    const LocalTime now = clock.now();
    if (*stamp - now <= wait) return stamp;
    store.writeText(key, clock.formatDateTimeText(now));
    // Built by appending: GCC 12 warns falsely about "\"" + std::string(...).
    std::string line = "\"";
    line.append(key).append("\" stood at ").append(text);
    logInfo(line + ", more than its wait ahead of the clock; the wait starts again now");
    return now;
}

}  // namespace longshot

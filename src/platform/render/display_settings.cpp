// Display settings: the list of quality levels and the process-wide settings.
#include "platform/render/display_settings.h"

#include <array>

namespace longshot {

namespace {

// Holds one table of quality levels and one settings object for the process, each built at its
// first use. The stored index starts at 2 and changes only to values the table has, 0 to 4, so
// quality() reads the table without a check of its own.
const std::array<QualityLevel, 5>& levels() {
    static const std::array<QualityLevel, 5> list = {{
        {"Fastest", 0.6f, 0, false, 0, false},
        {"Fast", 0.8f, 0, false, 0, false},
        {"Simple", 1.0f, 2, false, 0, false},
        {"Good", 1.0f, 4, true, 1024, false},
        {"Fantastic", 1.0f, 4, true, 2048, true, 64},
    }};
    return list;
}

}  // namespace

std::span<const QualityLevel> qualityLevels() {
    return levels();
}

void DisplaySettings::setQualityLevel(int index) {
    if (index >= 0 && index < static_cast<int>(levels().size())) qualityLevel_ = index;
}

const QualityLevel& DisplaySettings::quality() const {
    return levels()[qualityLevel_];
}

DisplaySettings& displaySettings() {
    static DisplaySettings settings;
    return settings;
}

}  // namespace longshot

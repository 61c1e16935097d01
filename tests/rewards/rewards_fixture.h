// A harness on the rewards fixture panels, with the classes they use registered.
#pragma once

#include <chrono>
#include <string>

#include "platform/harness/harness.h"
#include "platform/ui/ui_classes.h"
#include "rewards/rewards_classes.h"

namespace longshot {

inline HarnessOptions rewardsFixture(const std::string& locale = "en-US") {
    static const bool registered = [] {
        registerUiClasses(classRegistry());
        registerRewardsClasses(classRegistry());
        return true;
    }();
    (void)registered;
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    setup.locale = locale;
    return setup;
}

inline std::chrono::seconds hours(int count) {
    return std::chrono::hours(count);
}

}  // namespace longshot

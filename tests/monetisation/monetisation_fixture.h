// A harness on the monetisation fixture content, with the classes it uses registered.
#pragma once

#include <string>

#include "monetisation/monetisation_classes.h"
#include "platform/harness/harness.h"
#include "platform/ui/ui_classes.h"

namespace longshot {

inline HarnessOptions monetisationFixture() {
    static const bool registered = [] {
        registerUiClasses(classRegistry());
        registerMonetisationClasses(classRegistry());
        return true;
    }();
    (void)registered;
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    return setup;
}

}  // namespace longshot

/*
 * Runs a scripted game on the tests' content, filling in the content folder only when the options
 * leave it empty.
 */
#include "platform/harness/harness.h"

#include <cstdlib>
#include <utility>

namespace longshot {

std::string testContentFolder() {
    // A variable set to nothing counts as unset.
    if (const char* fromEnvironment = std::getenv("LONGSHOT_CONTENT");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return LONGSHOT_CONTENT_DIR;
}

namespace {
HarnessOptions withContent(HarnessOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = testContentFolder();
    return options;
}
}  // namespace

Harness::Harness(HarnessOptions options) : ScriptedGame(withContent(std::move(options))) {}

}  // namespace longshot

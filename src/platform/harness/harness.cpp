#include "platform/harness/harness.h"

#include <cmath>
#include <cstdlib>
#include <random>

namespace longshot {

std::string defaultContentFolder() {
    if (const char* fromEnvironment = std::getenv("LONGSHOT_CONTENT");
        fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return LONGSHOT_CONTENT_DIR;
}

namespace {
std::filesystem::path freshTemporaryFolder() {
    std::random_device entropy;
    for (;;) {
        auto folder = std::filesystem::temp_directory_path() /
                      ("longshot-" + std::to_string(entropy()) + std::to_string(entropy()));
        if (std::filesystem::create_directories(folder)) return folder;
    }
}
}  // namespace

Harness::Harness(HarnessOptions options) {
    if (options.dataFolder.empty()) {
        dataFolder_ = freshTemporaryFolder();
        ownsDataFolder_ = true;
    } else {
        dataFolder_ = options.dataFolder;
        std::filesystem::create_directories(dataFolder_);
    }
    const std::string content =
        options.contentFolder.empty() ? defaultContentFolder() : options.contentFolder;
    scenes_ = std::make_unique<SceneFiles>(content,
                                           options.registry ? *options.registry : classRegistry());
    world_.setLibrary(scenes_.get());
}

Harness::~Harness() {
    world_.replaceScene(std::make_unique<Scene>(world_, "", -1));
    if (ownsDataFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }
}

void Harness::frames(int count, double realSeconds) {
    for (int i = 0; i < count; ++i) world_.frame(realSeconds);
}

void Harness::seconds(double realSeconds) {
    frames(static_cast<int>(std::ceil(realSeconds / kFrameSeconds - 1e-9)));
}

}  // namespace longshot

// A game whose content folder holds something other than files where its files belong refuses
// to start with a content error, never with an exception of the standard library.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/harness/harness.h"
#include "platform/scene/scene_error.h"
#include "platform/store/data_folder.h"

namespace longshot {
namespace {

TEST(ContentRefusal, ASoundRecipeFileThatIsALinkLoopIsAContentError) {
    const TemporaryDataFolder content;
    std::filesystem::create_directories(content.path() / "scenes");
    std::filesystem::create_directories(content.path() / "audio");
    std::ofstream(content.path() / "scenes" / "table.json") << R"({"scenes": []})";
    const std::filesystem::path recipes = content.path() / "audio" / "clips.json";
    std::filesystem::create_symlink(recipes, recipes);
    HarnessOptions setup;
    setup.contentFolder = content.path().string();
    try {
        Harness game(setup);
        ADD_FAILURE() << "started";
    } catch (const SceneError& error) {
        EXPECT_NE(std::string(error.what()).find("clips.json"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace longshot

// The default data folder follows the XDG rules, and missing folders are created.
#include "platform/store/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "store_fixture.h"

namespace longshot {
namespace {

// Sets (or unsets) an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value removes the variable. The old value is copied first, because setting the
    // variable may invalidate the text that getenv returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable wasn't set, so it is removed again; a variable set to
    // empty text comes back as empty.
    ~ScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/share");
        EXPECT_EQ(defaultDataFolder(), "/data/share/longshot");
    }
    // Unset, empty and relative values all lead to the folder below HOME. The cast gives the list
    // one element type.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/share"}) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(defaultDataFolder(), "/home/player/.local/share/longshot");
    }
}

TEST(DataFolder, CreatesMissingFoldersAndRefusesAFileInTheWay) {
    TempFolder folder;
    // Three levels are missing here and are created in one call.
    EXPECT_TRUE(createDataFolder(folder.file("a") / "b" / "longshot"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("a") / "b" / "longshot"));
    EXPECT_TRUE(createDataFolder(folder.file("a") / "b" / "longshot")) << "already there";

    std::ofstream(folder.file("file")) << "x";
    LogCapture log;
    EXPECT_FALSE(createDataFolder(folder.file("file")));
    EXPECT_EQ(log.count(LogLevel::Error, "file"), 1);
}

}  // namespace
}  // namespace longshot

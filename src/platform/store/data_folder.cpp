// The data folder: its default place and its creation.
#include "platform/store/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace longshot {

namespace {
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path defaultDataFolder() {
    // The XDG base directory rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / "longshot";
    }
    return homeFolder() / ".local" / "share" / "longshot";
}

bool createDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    logError("data folder " + folder.string() + " cannot be created: " +
             (error ? error.message() : std::string("a file of that name is in the way")));
    return false;
}

TemporaryDataFolder::TemporaryDataFolder() {
    std::random_device entropy;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("longshot-" + std::to_string(entropy()) + std::to_string(entropy()));
        if (std::filesystem::create_directories(path_)) return;
    }
}

TemporaryDataFolder::~TemporaryDataFolder() {
    std::error_code ignored;  // a folder that cannot go is left; nothing else is at stake
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace longshot

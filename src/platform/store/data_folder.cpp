// The data folder: its default place and its creation; temporary data folders, their owner
// record and the sweep of those whose owner is gone.
#include "platform/store/data_folder.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/stop_signals.h"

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

namespace {

constexpr std::string_view kTemporaryPrefix = "longshot-";

// When the process started, in clock ticks since boot: with the process id it names one process,
// even after the id is given to another.
std::optional<std::string> startTimeOf(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The name in parentheses may hold spaces; the fields after it are plain.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    // The start time is field 22 of the line; the fields after the name begin at the third.
    for (int number = 3; number <= 22 && fields >> field; ++number) {
        if (number == 22) return field;
    }
    return std::nullopt;
}

// Process ids count only within their namespace: a record from another (a container sharing
// the temporary folder) cannot be judged here.
std::string pidNamespace() {
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink("/proc/self/ns/pid", error);
    return error ? std::string("?") : link.string();
}

std::string ownerRecord(pid_t process) {
    return std::to_string(process) + " " + startTimeOf(process).value_or("?") + " " +
           pidNamespace() + "\n";
}

// Whether the folder's owner record names a process that is still the one that wrote it. A
// folder without a record is not one of these (or is being made), and counts as owned.
bool ownerAlive(const std::filesystem::path& folder) {
    std::ifstream record(folder / TemporaryDataFolder::kOwnerFile);
    pid_t process = 0;
    std::string startTime, space;
    if (!(record >> process >> startTime >> space) || process <= 0 || space != pidNamespace())
        return true;
    if (kill(process, 0) != 0 && errno == ESRCH) return false;
    const std::optional<std::string> now = startTimeOf(process);
    return !now || startTime == "?" || *now == startTime;
}

}  // namespace

TemporaryDataFolder::TemporaryDataFolder() {
    std::random_device entropy;
    for (;;) {
        path_ =
            std::filesystem::temp_directory_path() /
            (std::string(kTemporaryPrefix) + std::to_string(entropy()) + std::to_string(entropy()));
        if (std::filesystem::create_directories(path_)) break;
    }
    removeOnStopSignal(path_);
    // Written aside and renamed, so that a sweep never reads half a record.
    const std::filesystem::path partial = path_ / "longshot-owner.partial";
    std::ofstream(partial) << ownerRecord(getpid());
    std::error_code ignored;
    std::filesystem::rename(partial, path_ / kOwnerFile, ignored);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    keepOnStopSignal(path_);
    std::error_code ignored;  // a folder that cannot go is left; nothing else is at stake
    std::filesystem::remove_all(path_, ignored);
}

int removeAbandonedTemporaryFolders() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return 0;
    int removed = 0;
    for (std::filesystem::directory_iterator it(temporary, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& folder = it->path();
        if (!folder.filename().string().starts_with(kTemporaryPrefix)) continue;
        // A real folder of this user's, never a link to one elsewhere.
        struct stat seen {};
        if (lstat(folder.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != getuid())
            continue;
        if (ownerAlive(folder)) continue;
        std::error_code ignored;
        if (std::filesystem::remove_all(folder, ignored) > 0) ++removed;
    }
    if (removed > 0)
        logInfo("removed " + std::to_string(removed) + " temporary folder" +
                (removed == 1 ? "" : "s") + " left by runs that ended without cleaning up");
    return removed;
}

}  // namespace longshot

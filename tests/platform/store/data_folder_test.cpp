// The default data folder follows the XDG rules, and missing folders are created. Temporary data
// folders go when their run is told to stop, and those of runs killed outright are swept at the
// next start.
#include "platform/store/data_folder.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/store/stop_signals.h"
#include "store_fixture.h"

extern char** environ;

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

// A run stand-in started with the temporary folder at `temporary`: its data folder and the
// child it passes stop signals to.
struct StandIn {
    pid_t pid = -1;
    std::filesystem::path folder;
    pid_t child = -1;

    explicit StandIn(const std::filesystem::path& temporary) {
        const ScopedEnvironment tmp("TMPDIR", temporary.c_str());
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        char program[] = STOP_SIGNAL_CHILD;
        char* argv[] = {program, nullptr};
        EXPECT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        FILE* printed = fdopen(out[0], "r");
        char path[4096];
        int childPid = -1;
        EXPECT_EQ(std::fscanf(printed, "%4095s %d", path, &childPid), 2);
        std::fclose(printed);
        folder = path;
        child = childPid;
    }
};

// Waits for a process and gives the signal it ended by, 0 when it exited.
int endingSignal(pid_t process) {
    int status = 0;
    EXPECT_EQ(waitpid(process, &status, 0), process);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST(TemporaryDataFolder, AStopSignalRemovesTheFolderStopsTheChildrenAndEndsTheRunByTheSignal) {
    // The stand-in's own child comes to this process when the stand-in ends, to be waited for.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    TempFolder temporary;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        StandIn run(temporary.path());
        ASSERT_TRUE(std::filesystem::exists(run.folder / "progress.db"));
        ASSERT_EQ(kill(run.pid, signal), 0);
        EXPECT_EQ(endingSignal(run.pid), signal);
        EXPECT_FALSE(std::filesystem::exists(run.folder));
        EXPECT_EQ(endingSignal(run.child), signal);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// A copy of the run made with fork and told to stop on its own leaves the run's folder to the
// run, and ends by the signal; the run still cleans up when it is told to stop.
TEST(TemporaryDataFolder, AForkedCopyToldToStopLeavesTheRunsFolderToTheRun) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    TempFolder temporary;
    StandIn run(temporary.path());
    // Not this process's child until the stand-in ends: its end is watched through a pidfd.
    const int copyEnded = static_cast<int>(syscall(SYS_pidfd_open, run.child, 0));
    ASSERT_GE(copyEnded, 0);
    ASSERT_EQ(kill(run.child, SIGTERM), 0);
    pollfd watched{copyEnded, POLLIN, 0};
    while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
    }
    close(copyEnded);
    EXPECT_TRUE(std::filesystem::exists(run.folder / "progress.db"));
    ASSERT_EQ(kill(run.pid, SIGTERM), 0);
    EXPECT_EQ(endingSignal(run.pid), SIGTERM);
    EXPECT_FALSE(std::filesystem::exists(run.folder));
    EXPECT_EQ(endingSignal(run.child), SIGTERM);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(TemporaryDataFolder, TheFolderOfARunKilledOutrightIsSweptAtTheNextStartAndNoOtherIs) {
    TempFolder temporary;
    const ScopedEnvironment tmp("TMPDIR", temporary.path().c_str());
    StandIn killed(temporary.path());
    kill(killed.child, SIGKILL);
    ASSERT_EQ(kill(killed.pid, SIGKILL), 0);
    endingSignal(killed.pid);
    ASSERT_TRUE(std::filesystem::exists(killed.folder)) << "nothing runs at SIGKILL";

    const TemporaryDataFolder live;  // this process's own
    // One whose process id now names another process, started later.
    const std::filesystem::path reused = temporary.file("longshot-reused");
    std::filesystem::create_directories(reused);
    {
        std::ifstream own(live.path() / TemporaryDataFolder::kOwnerFile);
        std::string pid, started, space;
        own >> pid >> started >> space;
        std::ofstream(reused / TemporaryDataFolder::kOwnerFile) << pid << " 1 " << space << "\n";
    }
    // One without a record (being made, or not of this kind), one of another name, and a link
    // of this kind's name to a folder with a dead owner's record.
    const std::filesystem::path unrecorded = temporary.file("longshot-unrecorded");
    std::filesystem::create_directories(unrecorded);
    const std::filesystem::path otherName = temporary.file("other-folder");
    std::filesystem::create_directories(otherName);
    std::filesystem::copy_file(killed.folder / TemporaryDataFolder::kOwnerFile,
                               otherName / TemporaryDataFolder::kOwnerFile);
    std::filesystem::create_directory_symlink(otherName, temporary.file("longshot-link"));

    LogCapture log;
    EXPECT_EQ(removeAbandonedTemporaryFolders(), 2);
    EXPECT_FALSE(std::filesystem::exists(killed.folder));
    EXPECT_FALSE(std::filesystem::exists(reused));
    for (const auto& kept : {live.path(), unrecorded, otherName / TemporaryDataFolder::kOwnerFile})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    EXPECT_EQ(log.count(LogLevel::Info, "removed 2 temporary folders"), 1) << log.all();
}

TEST(TemporaryDataFolder, RemovingATreeAtASignalTakesEverythingAndFollowsNoLink) {
    TempFolder temporary;
    const std::filesystem::path tree = temporary.file("tree");
    const std::filesystem::path outside = temporary.file("outside");
    std::filesystem::create_directories(tree / "walkable" / "deeper");
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "keep") << "x";
    for (int i = 0; i < 300; ++i) std::ofstream(tree / ("file" + std::to_string(i))) << i;
    std::ofstream(tree / "walkable" / "deeper" / "mesh") << "m";
    std::filesystem::create_directory_symlink(outside, tree / "walkable" / "link");
    removeFolderTree(tree.c_str());
    EXPECT_FALSE(std::filesystem::exists(tree));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep"));
}

}  // namespace
}  // namespace longshot

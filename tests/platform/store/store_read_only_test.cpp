// A store the disk will not let the game write: a read-only mount, a full disk, a folder that
// holds a journal of committed changes but not the journal's index. What was saved is read,
// journal included, and the log says once that progress will not be saved.
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/store/progress_store.h"
#include "store_fixture.h"

namespace longshot {
namespace {

// A store of 5000 cash, then a writer that commits 7777 and ends before folding its journal back
// into the file: the journal keeps the committed change, and its index file is gone.
void commitIntoTheJournalOnly(const TempFolder& folder) {
    { ProgressStore(folder.path()).writeInt("cash", 5000); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file(ProgressStore::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE progress SET value = 7777 WHERE key = 'cash'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::filesystem::remove(folder.path() / "progress.db-shm");
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "progress.db-wal"));
}

// What a store opened in the folder shows: its cash, whether it saves, and how often the log
// said that progress will not be saved.
std::string openedStore(const std::filesystem::path& folder) {
    LogCapture log;
    std::ostringstream seen;
    {
        ProgressStore store(folder);
        seen << "cash " << store.readInt("cash") << ", saves " << store.savesToDisk();
        store.writeInt("cash", 1);
        store.flush();
        store.flush();
    }
    seen << ", warned " << log.count(LogLevel::Error, "progress will not be saved")
         << ", failed saves " << log.count(LogLevel::Error, "cannot save");
    return seen.str();
}

// Runs `look` in a child process that sees `folder` through a read-only bind mount of its own,
// in a mount namespace that ends with the child, and gives what it returned. Nothing when this
// machine lets no process make such a mount.
std::optional<std::string> throughReadOnlyMount(const std::filesystem::path& folder,
                                                const std::function<std::string()>& look) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        // Without rights of its own, a namespace of its own user gives it the rights to mount.
        if (unshare(CLONE_NEWNS) != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        // Private first, so that nothing mounted here reaches the rest of the machine.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            _exit(77);
        const std::string seen = look();
        (void)!write(ends[1], seen.data(), seen.size());
        _exit(0);
    }
    close(ends[1]);
    std::string seen;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) seen.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    return seen;
}

TEST(StoreReadOnly, AReadOnlyMountIsReadAndSaidOnceNotToSave) {
    for (const bool journalOnly : {false, true}) {
        SCOPED_TRACE(journalOnly ? "committed into the journal only" : "a store closed cleanly");
        TempFolder folder;
        if (journalOnly)
            commitIntoTheJournalOnly(folder);
        else
            ProgressStore(folder.path()).writeInt("cash", 7777);
        const std::optional<std::string> seen =
            throughReadOnlyMount(folder.path(), [&] { return openedStore(folder.path()); });
        if (!seen) GTEST_SKIP() << "this machine lets no process mount a folder read-only";
        EXPECT_EQ(*seen, "cash 7777, saves 0, warned 1, failed saves 0");
        EXPECT_EQ(ProgressStore(folder.path()).readInt("cash"), 7777) << "the file is as it was";
    }
}

TEST(StoreReadOnly, AFullDiskKeepsTheChangesCommittedIntoTheJournalForTheNextStart) {
    TempFolder folder;
    commitIntoTheJournalOnly(folder);
    {
        // Nothing can be written anywhere, a copy included: the file is read as it stands.
        FileSizeLimit fullDisk(0);
        EXPECT_EQ(openedStore(folder.path()), "cash 5000, saves 0, warned 1, failed saves 0");
    }
    EXPECT_EQ(ProgressStore(folder.path()).readInt("cash"), 7777);
}

}  // namespace
}  // namespace longshot

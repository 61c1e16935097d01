// A damaged file is moved aside and the game starts empty; a disk that refuses the file or its
// writes is reported once and play goes on from memory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "platform/store/progress_store.h"
#include "store_test_support.h"

namespace longshot {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("progress-damaged-")) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
};

void PrintTo(const DamageCase& damageCase, std::ostream* out) {
    *out << damageCase.name;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndTheGameStartsEmpty) {
    TempFolder folder;
    const std::filesystem::path file = folder.file(ProgressStore::kFileName);
    {
        ProgressStore store(folder.path());
        // Enough data for many pages, so that a cut file loses part of its tree.
        for (int i = 0; i < 400; ++i) store.writeText(std::to_string(i), std::string(200, 'x'));
    }
    GetParam().damage(file);
    const std::string damagedBytes = contentsOf(file);

    LogCapture log;
    {
        ProgressStore store(folder.path());
        EXPECT_EQ(log.count(LogLevel::Error, "damaged"), 1) << log.all();
        EXPECT_FALSE(store.hasKey("0"));
        EXPECT_TRUE(store.savesToDisk());
        store.writeInt("cash", 5);
    }
    const std::vector<std::filesystem::path> copies = damagedCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(contentsOf(copies[0]), damagedBytes);

    ProgressStore reopened(folder.path());
    EXPECT_EQ(reopened.readInt("cash"), 5);
    EXPECT_EQ(log.count(LogLevel::Error), 1) << log.all();
}

INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFile,
    ::testing::Values(
        DamageCase{"Garbage", [](const auto& file) { writeFile(file, std::string(5000, '?')); }},
        DamageCase{"Truncated",
                   [](const auto& file) {
                       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                   }},
        DamageCase{"OverwrittenPages",
                   [](const auto& file) {
                       std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
                       io.seekp(4096 * 3);
                       io << std::string(4096 * 4, '\x5a');
                   }},
        DamageCase{"ForeignDatabase",
                   [](const auto& file) {
                       std::filesystem::remove(file);
                       runSql(file, "CREATE TABLE scores (name TEXT, points INTEGER)");
                   }},
        DamageCase{"OurMarkWithoutOurTable",
                   [](const auto& file) { runSql(file, "DROP TABLE progress"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreDisk, FolderThatCannotBeMadeKeepsProgressInMemory) {
    TempFolder folder;
    writeFile(folder.file("occupied"), "a file where the folder should be");
    LogCapture log;
    ProgressStore store(folder.file("occupied") / "longshot");
    EXPECT_FALSE(store.savesToDisk());
    store.writeInt("cash", 20);
    store.flush();
    EXPECT_EQ(store.readInt("cash"), 20);
    EXPECT_GE(log.count(LogLevel::Error, "memory only"), 1) << log.all();
}

// Lowers the largest file this process may write, the way a full disk refuses writes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

TEST(StoreDisk, FullDiskIsReportedOnceAndSavingResumesLater) {
    TempFolder folder;
    LogCapture log;
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 1);
        store.flush();
        {
            FileSizeLimit fullDisk(64 * 1024);
            for (int frame = 0; frame < 3; ++frame) {
                store.writeText("name" + std::to_string(frame), std::string(100'000, 'n'));
                store.writeInt("cash", 2 + frame);
                store.flush();
            }
            EXPECT_EQ(store.readInt("cash"), 4) << "play goes on from memory";
            EXPECT_EQ(log.count(LogLevel::Error, "cannot save"), 1) << log.all();
        }
        store.flush();
        EXPECT_EQ(log.count(LogLevel::Info, "works again"), 1) << log.all();
    }
    ProgressStore reopened(folder.path());
    EXPECT_EQ(reopened.readInt("cash"), 4);
    EXPECT_EQ(reopened.readText("name2").size(), 100'000u);
}

}  // namespace
}  // namespace longshot

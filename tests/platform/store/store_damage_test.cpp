// A damaged file is moved aside and the game starts empty; a disk that refuses the file or its
// writes is reported once and play goes on from memory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

#include <fstream>
#include <functional>

#include "platform/store/progress_store.h"
#include "store_fixture.h"

namespace longshot {
namespace {

// Gives the file's bytes unchanged: binary mode, read from the start to the end-of-stream iterator
// that `{}` stands for. A file that cannot be opened gives an empty string, not a failure.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held, since an ofstream opened this way truncates it. The stream is a
// temporary, so it is closed by the end of the statement and the bytes are in place before a store
// opens the file.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs several statements in one call when they are separated by semicolons, and creates the
// database when the file does not exist, which the ForeignDatabase case needs. A failed ASSERT
// leaves this helper but not the test that called it.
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

// One way to spoil a store file. The name becomes part of the test's name, so it must be made of
// letters and digits. The damage runs after the store that wrote the file has closed.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> damage;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const DamageCase& damageCase, std::ostream* out) {
    *out << damageCase.name;
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndTheGameStartsEmpty) {
    TempFolder folder;
    const std::filesystem::path file = folder.file(ProgressStore::kFileName);
    {
        // The inner block closes this store before the damage is done, so that no open connection
        // writes over it or still holds rows that are not yet in the file.
        ProgressStore store(folder.path());
        // Enough data for many pages, so that a cut file loses part of its tree.
        for (int i = 0; i < 400; ++i) store.writeText(std::to_string(i), std::string(200, 'x'));
    }
    GetParam().damage(file);
    // Taken after the damage and before the next store opens, because opening moves the file away.
    // The copy set aside must match these bytes exactly.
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

    // The same capture is still running, so the total of one error below also shows that saving
    // into the fresh file and opening it again reported nothing.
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
                       // The 400 texts of 200 characters take at least 80,000 bytes, so the cut
                       // removes whole pages that the rest of the tree still points to.
                       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                   }},
        // A key edited in place: every page sound, but the keys out of order, so a save would
        // add a second row beside the one it cannot find.
        DamageCase{"KeysOutOfOrder",
                   [](const auto& file) {
                       std::string bytes = contentsOf(file);
                       // In the stored row the key's text is followed by the type, 2 for a text,
                       // and then by the value. Searching for all three finds row 150 itself and
                       // not some other "150" in the file.
                       const std::size_t key = bytes.find("150\x02" + std::string(200, 'x'));
                       ASSERT_NE(key, std::string::npos);
                       // "150" becomes "~50", which sorts after "99" but still lies between "15"
                       // and "151". The length is unchanged, so nothing else in the page moves.
                       bytes[key] = '~';
                       writeFile(file, bytes);
                   }},
        DamageCase{"OverwrittenPages",
                   [](const auto& file) {
                       // Opening for both reading and writing keeps the existing content. Bytes
                       // 12,288 to 28,671 are overwritten, while the header at the front stays
                       // readable, so the damage lies deeper than the first page.
                       std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
                       io.seekp(4096 * 3);
                       io << std::string(4096 * 4, '\x5a');
                   }},
        DamageCase{"ForeignDatabase",
                   [](const auto& file) {
                       // Removed first, or the statement would add a table to the existing store.
                       // What results is a sound SQLite file that is not a progress store.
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
    // The parent of this path is a regular file, so no folder can be created below it, whatever
    // rights the test runs with.
    ProgressStore store(folder.file("occupied") / "longshot");
    EXPECT_FALSE(store.savesToDisk());
    store.writeInt("cash", 20);
    store.flush();
    EXPECT_EQ(store.readInt("cash"), 20);
    EXPECT_GE(log.count(LogLevel::Error, "memory only"), 1) << log.all();
}

// What another reader of the file finds under an integer key right now.
std::int64_t savedInteger(const std::filesystem::path& file, const char* key) {
    // Uses a read-only connection of its own, so it sees what has been committed and not what the
    // store holds in memory. A missing row gives -1, a value the tests do not save.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    const std::int64_t value =
        sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int64(query, 0) : -1;
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

TEST(StoreDisk, AWriteTheDiskRefusesHoldsBackNoOtherAndIsReportedOnce) {
    TempFolder folder;
    LogCapture log;
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 1);
        store.flush();
        {
            // 64 KiB is 65,536 bytes: a text of 100,000 characters cannot fit, but the small cash
            // row can. The text is written before the cash in each frame, so a refusal that
            // stopped the whole flush would show in the saved balance.
            FileSizeLimit fullDisk(64 * 1024);
            for (int frame = 0; frame < 3; ++frame) {
                store.writeText("name" + std::to_string(frame), std::string(100'000, 'n'));
                store.writeInt("cash", 2 + frame);
                store.flush();
                EXPECT_EQ(savedInteger(folder.file("progress.db"), "cash"), 2 + frame)
                    << "the balance is saved beside the refused text";
            }
            EXPECT_EQ(store.readInt("cash"), 4) << "play goes on from memory";
            // name0 is still unsaved through three flushes and name1 through two, yet each may be
            // reported once.
            for (const char* key : {"name0", "name1", "name2"})
                EXPECT_EQ(log.count(LogLevel::Error, std::string("cannot save \"") + key), 1)
                    << log.all();
            EXPECT_EQ(log.count(LogLevel::Error, "cannot save \"cash"), 0) << log.all();
        }
        // Nothing was written since the limit was lifted, so this flush has just the refused texts
        // left to save. Their arrival is checked after reopening.
        store.flush();
        EXPECT_EQ(log.count(LogLevel::Info, "works again"), 1) << log.all();
    }
    ProgressStore reopened(folder.path());
    EXPECT_EQ(reopened.readInt("cash"), 4);
    EXPECT_EQ(reopened.readText("name2").size(), 100'000u);
}

TEST(StoreDisk, AFileSizeLimitFailsTheWriteInsteadOfKillingTheGame) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. It is restored before the store is made,
        // so the child survives the oversized write only if the store itself sees to the signal.
        signal(SIGXFSZ, SIG_DFL);  // as a fresh process has it
        rlimit limited{};
        getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limited);
        ProgressStore store(folder.path());
        store.writeText("name", std::string(200'000, 'n'));
        store.flush();
        // _exit skips destructors, so the child does not delete the temporary folder that the
        // parent still owns. The exit status carries the result, since a failed expectation in the
        // child would not reach the parent.
        _exit(store.readText("name").size() == 200'000 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(StoreDisk, AStoreThatCannotBeWrittenAtStartIsLoadedAndPlayGoesOnInMemory) {
    TempFolder folder;
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 500);
        store.writeText("name", "Kim");
    }
    LogCapture log;
    {
        // A full disk at start: not even the journal can be made.
        FileSizeLimit fullDisk(0);
        // Declared after the limit and so destroyed before it: closing the store also happens
        // while the disk refuses writes.
        ProgressStore store(folder.path());
        EXPECT_FALSE(store.savesToDisk());
        EXPECT_EQ(store.readInt("cash"), 500);
        EXPECT_EQ(store.readText("name"), "Kim");
        store.writeInt("cash", 600);
        store.flush();
        EXPECT_EQ(store.readInt("cash"), 600);
    }
    EXPECT_EQ(log.count(LogLevel::Error, "play goes on in memory"), 1) << log.all();
    EXPECT_EQ(ProgressStore(folder.path()).readInt("cash"), 500) << "the file is left as it was";
}

TEST(StoreRows, EditedOutsideTheGameAreConvertedWherePlainClampedOrDefaultedWithALogLine) {
    TempFolder folder;
    { ProgressStore(folder.path()).writeInt("made", 1); }
    struct Row {
        const char* key;
        const char* sql;    // type and value as the file holds them
        StoredValue reads;  // what the game reads
        bool noted;         // a log line says what was made of it
    };
    // Type 0 is an integer, 1 a float and 2 a text. A text converts when all of it is a number,
    // spaces aside: ' 12 ' gives 12 and '1e3' gives 1000, but '12abc' gives 0, not 12.
    const Row rows[] = {
        {"ok", "0, 7", 7, false},
        {"cash", "0, 9000000000", INT32_MAX, true},  // not wrapped, and no cash lost
        {"debt", "0, -9000000000", INT32_MIN, true},
        {"gun3", "0, 1.0", 1, true},
        {"gun2", "0, 1.5", 1, true},  // cut toward zero: still owned
        {"xp", "0, -2.7", -2, true},
        {"huge", "0, 1e300", INT32_MAX, true},
        {"level", "0, ' 12 '", 12, true},
        {"stars", "0, '1e3'", 1000, true},
        {"plus", "0, '+7'", 7, true},
        {"gold", "0, 'abc'", 0, true},
        {"half", "0, '12abc'", 0, true},
        {"blob", "0, x'01'", 0, true},
        {"volume", "1, 0.5", 0.5f, false},
        {"whole", "1, 3", 3.0f, false},  // how SQLite keeps a whole real
        {"sensitivity", "1, '2.5'", 2.5f, true},
        {"speed", "1, 'fast'", 0.0f, true},
        {"big", "1, 1e300", FLT_MAX, true},
        {"date", "2, '8/16/2017 2:23:00 PM'", std::string("8/16/2017 2:23:00 PM"), false},
        {"name", "2, 42", std::string("42"), true},
        {"ratio", "2, 0.25", std::string("0.25"), true},
        {"picture", "2, x'ff'", std::string(), true},
    };
    std::string insert = "INSERT INTO progress VALUES ";
    // The first row gets no comma, giving ('ok', 0, 7), ('cash', 0, 9000000000) and so on. Keys
    // are put in unescaped, so none in the table may hold a single quote.
    for (const Row& row : rows)
        insert += std::string(&row == rows ? "" : ", ") + "('" + row.key + "', " + row.sql + ")";
    runSql(folder.file("progress.db"), insert.c_str());
    LogCapture log;
    ProgressStore store(folder.path());
    for (const Row& row : rows) {
        // Looks at the held value itself, because readInt and its like answer with a default for
        // another type and would hide a value kept under the wrong one.
        const StoredValue* read = store.find(row.key);
        ASSERT_NE(read, nullptr) << row.key;
        EXPECT_EQ(*read, row.reads) << row.key;
        EXPECT_EQ(log.count(LogLevel::Warning, std::string("\"") + row.key + "\" holds"),
                  row.noted ? 1 : 0)
            << row.key << "\n"
            << log.all();
    }
}

TEST(StoreRows, AFileWhoseTableRefusesTheGamesValuesIsMovedAsideWithWhatItHeldKept) {
    // Each edit leaves the old rows readable but refuses a new integer row. The type check still
    // allows 1 and 2, which is why the store is filled with a float and a text: an integer could
    // not be copied into the edited table.
    const char* const refusals[] = {
        // The type check edited to refuse integers.
        "CREATE TABLE edited (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN "
        "(2, 1, 2)), value NOT NULL) WITHOUT ROWID; INSERT INTO edited SELECT * FROM progress;"
        " DROP TABLE progress; ALTER TABLE edited RENAME TO progress",
        // A trigger that refuses every new row.
        "CREATE TRIGGER refuse BEFORE INSERT ON progress BEGIN SELECT RAISE(ABORT, 'no'); END",
        // The table replaced by a view of its rows.
        "CREATE TABLE kept AS SELECT * FROM progress; DROP TABLE progress;"
        " CREATE VIEW progress AS SELECT * FROM kept",
    };
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        TempFolder folder;
        {
            ProgressStore store(folder.path());
            store.writeFloat("volume", 0.5f);
            store.writeText("name", "Kim");
        }
        runSql(folder.file("progress.db"), refusal);
        LogCapture log;
        {
            ProgressStore store(folder.path());
            EXPECT_TRUE(store.savesToDisk());
            // The kind of write the edited table would refuse. It must go to the new file without
            // a "cannot save" line, beside the values carried over from the old one.
            store.writeInt("cash", 5);
        }
        EXPECT_EQ(log.count(LogLevel::Error, "cannot be saved to"), 1) << log.all();
        EXPECT_EQ(log.count(LogLevel::Error, "cannot save"), 0) << log.all();
        EXPECT_EQ(damagedCopies(folder.path()).size(), 1u);
        ProgressStore reopened(folder.path());
        EXPECT_EQ(reopened.readInt("cash"), 5);
        EXPECT_EQ(reopened.readFloat("volume"), 0.5f);
        EXPECT_EQ(reopened.readText("name"), "Kim");
    }
}

TEST(StoreRows, AFloatThatIsNoNumberIsSavedAndReadsBackAsTheDefault) {
    TempFolder folder;
    LogCapture log;
    {
        ProgressStore store(folder.path());
        // SQLite turns a NaN bound to a statement into NULL, so it cannot come back from the file
        // as it was. It must neither raise an error nor keep the cash from being saved.
        store.writeFloat("spinAngle", std::nanf(""));
        store.writeInt("cash", 5);
        store.flush();
        EXPECT_TRUE(std::isnan(store.readFloat("spinAngle"))) << "as written, until the next start";
    }
    // Counted after the block, so that errors from closing the store are included.
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all();
    ProgressStore reopened(folder.path());
    EXPECT_EQ(reopened.readFloat("spinAngle"), 0.0f);
    EXPECT_EQ(reopened.readInt("cash"), 5);
    EXPECT_EQ(log.count(LogLevel::Warning, "\"spinAngle\" holds"), 1) << log.all();
}

TEST(StoreRows, ARowOfATypeThisGameDoesNotKnowIsLeftInTheFileAndTheRestIsRead) {
    TempFolder folder;
    {
        ProgressStore store(folder.path());
        store.writeInt("cash", 500);
        store.writeText("name", "Kim");
    }
    // As a newer build might write them: the table without the check on its type column.
    runSql(folder.file("progress.db"),
           "CREATE TABLE newer (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT "
           "NULL) WITHOUT ROWID;"
           "INSERT INTO newer SELECT * FROM progress;"
           "INSERT INTO newer VALUES ('skin', 3, x'0102'), ('odd', 'x', 5);"
           "DROP TABLE progress; ALTER TABLE newer RENAME TO progress");
    LogCapture log;
    {
        ProgressStore store(folder.path());
        EXPECT_EQ(store.readInt("cash"), 500);
        EXPECT_EQ(store.readText("name"), "Kim");
        EXPECT_FALSE(store.hasKey("skin"));
        EXPECT_TRUE(store.savesToDisk());
        // A save into a table with unknown rows: it must change the cash and leave those rows
        // alone.
        store.writeInt("cash", 600);
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all();
    for (const char* key :
         {"\"skin\" has a type this game does not know (3)", "\"odd\" has a type"})
        EXPECT_EQ(log.count(LogLevel::Warning, key), 1) << log.all();
    EXPECT_TRUE(damagedCopies(folder.path()).empty());
    EXPECT_EQ(ProgressStore(folder.path()).readInt("cash"), 600);
    // Read straight from the file, since the store does not offer rows of unknown type. A lost row
    // would give -1.
    EXPECT_EQ(savedInteger(folder.file("progress.db"), "odd"), 5) << "left as it was";
}

}  // namespace
}  // namespace longshot

// The SQLite file behind the progress store: opening and checking it, loading it, saving changes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace longshot {

// What opening the file found.
enum class StoreFileState {
    Ready,        // opened (or created) and loaded
    ReadOnly,     // loaded, but the disk refuses writes (a read-only folder, a full disk): closed
    Damaged,      // not a progress store: corrupt, truncated or another program's file
    Unavailable,  // the disk refused it (missing rights, read-only, full, I/O error)
    Unfit,        // loaded, but its table refuses what the game writes (an edited schema): closed
};

class StoreFile {
public:
    using EntrySink = std::function<void(std::string key, StoredValue value)>;

    StoreFile() = default;
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens or creates the file and hands every saved value to `sink`, on Ready, ReadOnly and
    // Unfit only. On any state but Ready the file is closed again and `problem` says why. A file
    // the disk will not let us write is read with its journal's committed changes where they can be
    // read at all. A row edited outside the game is read as well as it can be (readStoredCell),
    // a row of a type this game does not know is left in the file unread, and `rowNotes` gets a
    // line for each.
    StoreFileState open(const std::filesystem::path& file, const EntrySink& sink,
                        std::string& problem, std::vector<std::string>& rowNotes);

    // Saving happens in one transaction: begin, any number of wipe/save calls, then commit.
    // A false result leaves the file as it was before begin; `problem` says why.
    bool begin(std::string& problem);
    bool wipe(std::string& problem);
    bool save(std::string_view key, const StoredValue& value, std::string& problem);
    bool commit(std::string& problem);
    void rollback();

private:
    struct Row {
        std::string key;
        StoredValue value;
    };
    StoreFileState openWith(const std::string& file, int flags, std::vector<Row>& rows,
                            std::string& problem, std::vector<std::string>& rowNotes);
    StoreFileState prepare(bool writable, std::vector<Row>& rows, std::string& problem,
                           std::vector<std::string>& rowNotes);
    bool loadRows(std::vector<Row>& rows, std::vector<std::string>& rowNotes, std::string& problem,
                  int& resultCode);
    bool execute(sqlite3_stmt* statement, std::string& problem);
    // Whether the table takes a value of every type, tried in a transaction rolled back.
    StoreFileState tryEveryType(std::string& problem);
    std::string describeError(int resultCode) const;
    void close();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* beginStatement_ = nullptr;
    sqlite3_stmt* commitStatement_ = nullptr;
    sqlite3_stmt* rollbackStatement_ = nullptr;
    sqlite3_stmt* wipeStatement_ = nullptr;
    sqlite3_stmt* saveStatement_ = nullptr;
};

}  // namespace longshot

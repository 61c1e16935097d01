// The SQLite file behind the progress store. One table of (key, type, value) rows; the write-ahead
// journal lets a frame's changes land in one short transaction that a killed process cannot tear.
#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/store/data_folder.h"
#include "platform/store/stored_row.h"

namespace longshot {

namespace {

// Marks our files, so another program's SQLite database is recognised and not taken for ours.
constexpr std::int32_t kApplicationId = 0x4C6E6753;  // "LngS"

const std::string kCreateSchema =
    "BEGIN;"
    "PRAGMA application_id = " +
    std::to_string(kApplicationId) +
    ";"
    "PRAGMA user_version = 1;"
    "CREATE TABLE progress ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value NOT NULL"
    ") WITHOUT ROWID;"
    "COMMIT;";

// The write-ahead journal keeps its index in shared memory, which a browser's file system lacks;
// there the rollback journal keeps each frame's changes in one transaction instead.
#ifdef __EMSCRIPTEN__
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalMode = "wal";
#endif

// Whether an SQLite result says the file itself is not a sound progress store.
bool isDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// "file:/path?immutable=1", with the characters a URI gives a meaning to escaped.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

std::filesystem::path journalOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

// The file and its journal copied to `copy`; false when either cannot be.
bool copyWithJournal(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    if (!error) std::filesystem::copy_file(journalOf(file), journalOf(copy), error);
    return !error;
}

// A one-off statement that finalizes itself.
class Query {
public:
    Query(sqlite3* db, const char* sql) {
        resultCode_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Steps once; true while there is a row to read.
    bool nextRow() {
        if (resultCode_ != SQLITE_OK && resultCode_ != SQLITE_ROW) return false;
        resultCode_ = sqlite3_step(statement_);
        return resultCode_ == SQLITE_ROW;
    }
    // SQLITE_OK or SQLITE_DONE when every step went well.
    int resultCode() const { return resultCode_; }
    bool succeeded() const { return resultCode_ == SQLITE_OK || resultCode_ == SQLITE_DONE; }

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    std::string text(int column) const {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return chars ? std::string(chars, sqlite3_column_bytes(statement_, column)) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int resultCode_ = SQLITE_OK;
};

}  // namespace

StoreFile::~StoreFile() {
    close();
}

void StoreFile::close() {
    for (sqlite3_stmt** statement : {&beginStatement_, &commitStatement_, &rollbackStatement_,
                                     &wipeStatement_, &saveStatement_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // The last connection to close folds the journal back into the file.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::string StoreFile::describeError(int resultCode) const {
    std::string text = sqlite3_errstr(resultCode);
    if (db_ && sqlite3_errcode(db_) == resultCode) {
        const std::string detail = sqlite3_errmsg(db_);
        if (detail != text) text += ": " + detail;
    }
    return text;
}

StoreFileState StoreFile::open(const std::filesystem::path& file, const EntrySink& sink,
                               std::string& problem, std::vector<std::string>& rowNotes) {
    std::vector<Row> rows;
    StoreFileState state = openWith(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rows,
                                    problem, rowNotes);
    if (state == StoreFileState::Unavailable) {
        // The disk refuses writes, perhaps only the journal: what is saved may still be read.
        auto readFrom = [&](const std::string& name) {
            rows.clear();
            rowNotes.clear();
            std::string readProblem;
            return openWith(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rows, readProblem,
                            rowNotes) == StoreFileState::Ready;
        };
        // Through the journal, where SQLite can keep the journal's index beside the file.
        bool read = readFrom(file.string());
        // A folder that holds the journal but takes no index file (a read-only mount, an
        // immutable folder): a copy of both elsewhere is read, so that the changes committed to
        // the journal count.
        std::error_code noJournal;
        if (!read && std::filesystem::exists(journalOf(file), noJournal)) {
            const TemporaryDataFolder elsewhere;
            const std::filesystem::path copy = elsewhere.path() / file.filename();
            if (copyWithJournal(file, copy)) read = readFrom(copy.string());
            close();  // before the copy goes
        }
        // As a last resort (a full disk), the file as it stands, without its journal.
        if (!read) read = readFrom(immutableUri(file));
        if (read) {
            state = StoreFileState::ReadOnly;
        } else {
            rows.clear();
            rowNotes.clear();
        }
        close();
    }
    for (Row& row : rows) sink(std::move(row.key), std::move(row.value));
    return state;
}

StoreFileState StoreFile::openWith(const std::string& file, int flags, std::vector<Row>& rows,
                                   std::string& problem, std::vector<std::string>& rowNotes) {
    close();
    const int resultCode = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    StoreFileState state = StoreFileState::Unavailable;
    if (resultCode == SQLITE_OK) {
        state = prepare((flags & SQLITE_OPEN_READWRITE) != 0, rows, problem, rowNotes);
    } else {
        problem = describeError(resultCode);
        if (isDamage(resultCode)) state = StoreFileState::Damaged;
    }
    if (state != StoreFileState::Ready) close();
    return state;
}

StoreFileState StoreFile::prepare(bool writable, std::vector<Row>& rows, std::string& problem,
                                  std::vector<std::string>& rowNotes) {
    // Each check fails with the code SQLite gave; damage codes mean the file is not ours to use.
    auto failure = [&](int resultCode) {
        problem = describeError(resultCode);
        return isDamage(resultCode) ? StoreFileState::Damaged : StoreFileState::Unavailable;
    };
    auto singleValue = [&](const char* sql, std::string& value) {
        Query query(db_, sql);
        if (query.nextRow()) value = query.text(0);
        while (query.nextRow()) {
        }
        return query.succeeded() ? SQLITE_OK : query.resultCode();
    };
    // SQLite opens a file it may not write (a read-only mount, a file without write rights) for
    // reading without a word; saving would then fail on every frame.
    if (writable && sqlite3_db_readonly(db_, "main") == 1) {
        problem = "the file or its disk is read-only";
        return StoreFileState::Unavailable;
    }

    // The first read of the header finds a file that is not an SQLite database at all.
    std::string applicationId;
    std::string objectCount;
    if (int rc = singleValue("PRAGMA application_id", applicationId); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (int rc = singleValue("SELECT count(*) FROM sqlite_schema", objectCount); rc != SQLITE_OK) {
        return failure(rc);
    }
    const bool fresh = applicationId == "0" && objectCount == "0";
    if (!fresh && applicationId != std::to_string(kApplicationId)) {
        problem = "another program's database (application id " + applicationId + ")";
        return StoreFileState::Damaged;
    }

    // The full check, for it also finds keys out of order: the quick one passes them, and then
    // a save no longer finds the row it replaces and adds a second one beside it.
    std::string check;
    if (int rc = singleValue("PRAGMA integrity_check", check); rc != SQLITE_OK) return failure(rc);
    if (check != "ok") {
        problem = "integrity check failed: " + check;
        return StoreFileState::Damaged;
    }

    // Read before anything is written, so that a disk refusing the journal still gives the
    // saved progress.
    if (!fresh) {
        int resultCode = SQLITE_OK;
        if (!loadRows(rows, rowNotes, problem, resultCode)) {
            if (resultCode == SQLITE_OK) return StoreFileState::Damaged;
            return failure(resultCode);
        }
    }
    if (!writable) return StoreFileState::Ready;

    std::string journalMode;
    const std::string journalPragma = std::string("PRAGMA journal_mode = ") + kJournalMode;
    if (int rc = singleValue(journalPragma.c_str(), journalMode); rc != SQLITE_OK) {
        return failure(rc);
    }
    if (journalMode != kJournalMode) {
        problem = std::string("cannot keep its ") + kJournalMode + " journal (journal mode " +
                  journalMode + ")";
        return StoreFileState::Unavailable;
    }
    // In WAL mode a commit without a disk sync still survives a killed process: the operating
    // system holds the written pages. Only a power cut could take the last frames.
    if (int rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        return failure(rc);
    }
    if (fresh) {
        if (int rc = sqlite3_exec(db_, kCreateSchema.c_str(), nullptr, nullptr, nullptr);
            rc != SQLITE_OK) {
            return failure(rc);
        }
    }

    struct Statement {
        sqlite3_stmt** statement;
        const char* sql;
    };
    for (const Statement& s : {
             Statement{&beginStatement_, "BEGIN IMMEDIATE"},
             Statement{&commitStatement_, "COMMIT"},
             Statement{&rollbackStatement_, "ROLLBACK"},
             Statement{&wipeStatement_, "DELETE FROM progress"},
             Statement{&saveStatement_,
                       "INSERT OR REPLACE INTO progress (key, type, value) VALUES (?1, ?2, ?3)"},
         }) {
        if (int rc =
                sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
            rc != SQLITE_OK) {
            // A "progress" that is a view, say: read, but no write can ever land.
            if ((rc & 0xff) == SQLITE_ERROR) {
                problem = "its table refuses the game's values (" + describeError(rc) + ")";
                return StoreFileState::Unfit;
            }
            return failure(rc);
        }
    }
    // A table edited to refuse a type, or with a trigger that refuses writes, would fail every
    // save from now on.
    return tryEveryType(problem);
}

StoreFileState StoreFile::tryEveryType(std::string& problem) {
    std::string refused;
    if (!begin(refused)) {
        problem = refused;
        return StoreFileState::Unavailable;
    }
    bool taken = true;
    for (const StoredValue& value : {StoredValue(0), StoredValue(0.0f), StoredValue(std::string())})
        taken = taken && save("\x01 a value of every type", value, refused);
    const int resultCode = sqlite3_errcode(db_);
    rollback();
    if (taken) return StoreFileState::Ready;
    const int primary = resultCode & 0xff;
    if (primary != SQLITE_CONSTRAINT && primary != SQLITE_ERROR && primary != SQLITE_MISMATCH) {
        problem = refused;
        return StoreFileState::Unavailable;
    }
    problem = "its table refuses the game's values (" + refused + ")";
    return StoreFileState::Unfit;
}

bool StoreFile::loadRows(std::vector<Row>& rows, std::vector<std::string>& rowNotes,
                         std::string& problem, int& resultCode) {
    Query query(db_, "SELECT key, type, value, typeof(value), typeof(type) FROM progress");
    while (query.nextRow()) {
        std::string key = query.text(0);
        const std::optional<StoredType> type =
            query.text(4) == "integer" ? storedTypeNumbered(query.integer(1)) : std::nullopt;
        if (!type) {
            // A newer build's kind of value, or an edit: kept in the file for whoever knows it.
            rowNotes.push_back("\"" + key + "\" has a type this game does not know (" +
                               query.text(1) + "); it is left in the file unread");
            continue;
        }
        StoredCell cell;
        const std::string storage = query.text(3);
        if (storage == "integer") {
            cell.kind = StoredCell::Kind::Integer;
            cell.integer = query.integer(2);
        } else if (storage == "real") {
            cell.kind = StoredCell::Kind::Real;
            cell.real = query.real(2);
        } else if (storage == "text") {
            cell.kind = StoredCell::Kind::Text;
            cell.text = query.text(2);
        }
        std::string note;
        StoredValue value = readStoredCell(*type, cell, note);
        if (!note.empty()) rowNotes.push_back("\"" + key + "\" holds " + note);
        rows.push_back({std::move(key), std::move(value)});
    }
    if (query.succeeded()) return true;
    // A file with our mark but without our table was written by something else.
    if ((query.resultCode() & 0xff) == SQLITE_ERROR) {
        problem = describeError(query.resultCode());
        return false;
    }
    resultCode = query.resultCode();
    return false;
}

bool StoreFile::execute(sqlite3_stmt* statement, std::string& problem) {
    const int resultCode = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (resultCode == SQLITE_DONE) return true;
    problem = describeError(resultCode);
    return false;
}

bool StoreFile::begin(std::string& problem) {
    return execute(beginStatement_, problem);
}

bool StoreFile::wipe(std::string& problem) {
    return execute(wipeStatement_, problem);
}

bool StoreFile::commit(std::string& problem) {
    return execute(commitStatement_, problem);
}

void StoreFile::rollback() {
    // Some failures (a full disk among them) end the transaction inside SQLite already.
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollbackStatement_);
        sqlite3_reset(rollbackStatement_);
    }
}

bool StoreFile::save(std::string_view key, const StoredValue& value, std::string& problem) {
    sqlite3_bind_text(saveStatement_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(saveStatement_, 2, static_cast<int>(storedTypeOf(value)));
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(saveStatement_, 3, *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        // SQLite keeps a NaN as no value at all, which the table refuses, and the save would fail
        // every frame: it is kept as its text, which reads back as no number.
        if (std::isnan(*real))
            sqlite3_bind_text(saveStatement_, 3, "NaN", -1, SQLITE_STATIC);
        else
            sqlite3_bind_double(saveStatement_, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(saveStatement_, 3, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }
    const bool saved = execute(saveStatement_, problem);
    sqlite3_clear_bindings(saveStatement_);
    return saved;
}

}  // namespace longshot

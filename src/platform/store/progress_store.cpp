// The progress store's memory, its bookkeeping of unsaved changes, and what it does when the
// file is damaged or the disk refuses it.
#include "platform/store/progress_store.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/data_folder.h"
#include "platform/store/store_file.h"

namespace longshot {

namespace {

bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so that 0.0 replaces -0.0 and a NaN does not count as changed forever.
    // (memcmp rather than std::bit_cast, which the browser build's library lacks.)
    if (const auto* real = std::get_if<float>(&a)) {
        static_assert(sizeof(float) == sizeof(std::uint32_t));
        return std::memcmp(real, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

// progress-damaged-20261223-100000.db beside the file, with a number added if that is taken.
std::filesystem::path asidePath(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "-damaged-" + stamp;
    std::filesystem::path candidate = file.parent_path() / (base + file.extension().string());
    // Looked at without throwing: a name that cannot be looked at is tried, and the move fails.
    auto taken = [](const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::exists(std::filesystem::symlink_status(path, error));
    };
    for (int copy = 2; taken(candidate); ++copy) {
        candidate =
            file.parent_path() / (base + "-" + std::to_string(copy) + file.extension().string());
    }
    return candidate;
}

// Moves the file and its journal aside together, so that the journal of a damaged file is never
// replayed into the fresh one. Nothing when the file cannot be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = asidePath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    // The write-ahead journal of the desktop, the rollback journal of the browser.
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::filesystem::path journal = file.string() + suffix;
        if (!std::filesystem::exists(journal, error)) continue;
        std::filesystem::rename(journal, aside.string() + suffix, error);
        if (error) std::filesystem::remove(journal, error);
    }
    std::filesystem::remove(file.string() + "-shm", error);
    return aside;
}

}  // namespace

ProgressStore::ProgressStore() = default;

ProgressStore::ProgressStore(const std::filesystem::path& dataFolder)
    : filePath_(dataFolder / kFileName) {
    // Past a file-size limit the write fails instead of the process being killed, and the store
    // goes on from memory as it does on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string where = filePath_.string();
    if (!createDataFolder(dataFolder)) {
        logError("progress store: no folder for " + where + "; progress is kept in memory only");
        return;
    }
    auto file = std::make_unique<StoreFile>();
    auto load = [this](std::string key, StoredValue value) {
        insert(std::move(key), std::move(value));
    };
    std::string problem;
    std::vector<std::string> rowNotes;
    StoreFileState state = file->open(filePath_, load, problem, rowNotes);
    for (const std::string& note : rowNotes) logWarning("progress store: " + where + ": " + note);
    if (state == StoreFileState::Unfit) {
        // What it holds was read; the file goes aside, and a new one is given all of it.
        const std::optional<std::filesystem::path> aside = moveAside(filePath_);
        if (!aside) {
            logError("progress store: " + where + " cannot be saved to (" + problem +
                     ") nor moved aside; progress is kept in memory only");
            return;
        }
        logError("progress store: " + where + " cannot be saved to (" + problem +
                 "); moved it to " + aside->string() + " and saved the " +
                 std::to_string(entries_.size()) + " keys it held into a new store");
        state = file->open(filePath_, load, problem, rowNotes);
        for (Entries::value_type& entry : entries_) {
            entry.second.changed = true;
            changed_.push_back(&entry);
        }
    }
    if (state == StoreFileState::Damaged) {
        eraseAll();
        const std::optional<std::filesystem::path> aside = moveAside(filePath_);
        if (!aside) {
            logError("progress store: " + where + " is damaged (" + problem +
                     ") and cannot be moved aside; progress is kept in memory only");
            return;
        }
        logError("progress store: " + where + " is damaged (" + problem + "); moved it to " +
                 aside->string() + " and started with an empty store");
        state = file->open(filePath_, load, problem, rowNotes);
    }
    if (state == StoreFileState::ReadOnly) {
        logError("progress store: cannot write " + where + " (" + problem +
                 "): progress will not be saved; loaded " + std::to_string(entries_.size()) +
                 " keys, play goes on in memory");
        return;
    }
    if (state != StoreFileState::Ready) {
        eraseAll();
        logError("progress store: cannot use " + where + " (" + problem +
                 "); progress is kept in memory only");
        return;
    }
    file_ = std::move(file);
    logInfo("progress store: " + where + " holds " + std::to_string(entries_.size()) + " keys");
}

ProgressStore::~ProgressStore() {
    flush();
}

ProgressStore::Entries::value_type* ProgressStore::lookUp(std::string_view key) const {
    // Keys that sit in their own places (constants, tables of numbered keys) spread over the
    // slots by their addresses; the length tells apart the keys of one text cut short.
    const auto place = reinterpret_cast<std::uintptr_t>(key.data()) ^ key.size();
    static_assert(kRecentSlots == 1u << 9);
    Recent& recent = recent_[(place * 0x9E3779B97F4A7C15ull) >> (64 - 9)];
    if (recent.entry) {
        if (recent.entry->first == key) return recent.entry;
    } else if (recent.missingAt == insertions_ && recent.missing == key) {
        return nullptr;
    }
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        recent.entry = nullptr;
        recent.missing.assign(key);
        recent.missingAt = insertions_;
        return nullptr;
    }
    // The table hands out const entries to a const store; the store itself may change them.
    recent.entry = const_cast<Entries::value_type*>(&*found);
    return recent.entry;
}

const StoredValue* ProgressStore::find(std::string_view key) const {
    const Entries::value_type* entry = lookUp(key);
    return entry ? &entry->second.value : nullptr;
}

std::int32_t ProgressStore::readInt(std::string_view key) const {
    const StoredValue* value = find(key);
    const auto* integer = value ? std::get_if<std::int32_t>(value) : nullptr;
    return integer ? *integer : 0;
}

float ProgressStore::readFloat(std::string_view key) const {
    const StoredValue* value = find(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : 0.0f;
}

std::string ProgressStore::readText(std::string_view key) const {
    const StoredValue* value = find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

void ProgressStore::writeInt(std::string_view key, std::int32_t value) {
    write(key, value);
}

void ProgressStore::writeFloat(std::string_view key, float value) {
    write(key, value);
}

void ProgressStore::writeText(std::string_view key, std::string_view value) {
    write(key, std::string(value));
}

void ProgressStore::write(std::string_view key, StoredValue value) {
    Entries::value_type* entry = lookUp(key);
    if (!entry) {
        entry = &insert(std::string(key), std::move(value));
    } else {
        // Screens write the same settings every frame; an unchanged value costs no disk work.
        if (sameValue(entry->second.value, value)) return;
        entry->second.value = std::move(value);
        ++changes_;
    }
    if (!entry->second.changed) {
        entry->second.changed = true;
        changed_.push_back(entry);
    }
}

void ProgressStore::eraseAll() {
    ++changes_;
    entries_.clear();
    changed_.clear();
    for (Recent& recent : recent_) recent.entry = nullptr;
}

ProgressStore::Entries::value_type& ProgressStore::insert(std::string key, StoredValue value) {
    ++insertions_;
    ++changes_;
    return *entries_.insert_or_assign(std::move(key), Entry{std::move(value)}).first;
}

void ProgressStore::deleteAll() {
    eraseAll();
    failedWrites_.clear();
    wipePending_ = true;
}

StoreContents ProgressStore::contents() const {
    StoreContents all;
    all.reserve(entries_.size());
    for (const Entries::value_type& entry : entries_)
        all.emplace_back(entry.first, entry.second.value);
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

bool ProgressStore::replaceAll(const StoreContents& contents, std::string& problem) {
    if (file_) {
        bool saved = file_->begin(problem) && file_->wipe(problem);
        for (const auto& [key, value] : contents) saved = saved && file_->save(key, value, problem);
        if (!saved || !file_->commit(problem)) {
            file_->rollback();
            return false;
        }
        ++savesMade_;
    }
    eraseAll();
    failedWrites_.clear();
    wipePending_ = false;
    for (const auto& [key, value] : contents) insert(key, value);
    return true;
}

bool ProgressStore::saveChanges(std::string& problem) {
    if (!file_->begin(problem)) return false;
    if (wipePending_ && !file_->wipe(problem)) return false;
    for (const Entries::value_type* entry : changed_) {
        if (!file_->save(entry->first, entry->second.value, problem)) return false;
    }
    if (!file_->commit(problem)) return false;
    ++savesMade_;
    return true;
}

bool ProgressStore::saveAlone(const std::function<bool(std::string&)>& write,
                              std::string& problem) {
    if (file_->begin(problem) && write(problem) && file_->commit(problem)) {
        ++savesMade_;
        return true;
    }
    file_->rollback();
    return false;
}

void ProgressStore::saveOneByOne() {
    std::string problem;
    if (wipePending_) {
        // Writes after a wipe cannot land before it, or the wipe would take them later.
        if (!saveAlone([this](std::string& p) { return file_->wipe(p); }, problem)) {
            reportFailure("the erasure of every key", problem);
            return;
        }
        wipePending_ = false;
    }
    std::vector<Entries::value_type*> stillPending;
    for (Entries::value_type* entry : changed_) {
        const bool saved = saveAlone(
            [&](std::string& p) { return file_->save(entry->first, entry->second.value, p); },
            problem);
        if (saved) {
            entry->second.changed = false;
            failedWrites_.erase(entry->first);
        } else {
            stillPending.push_back(entry);
            reportFailure("\"" + entry->first + "\"", problem);
        }
    }
    changed_ = std::move(stillPending);
}

void ProgressStore::reportFailure(const std::string& what, const std::string& problem) {
    if (!failedWrites_.insert(what).second) return;
    logError("progress store: cannot save " + what + " to " + filePath_.string() + " (" + problem +
             "); play goes on from memory and saving is tried again every frame");
}

void ProgressStore::flush() {
    if (!wipePending_ && changed_.empty()) return;
    if (file_) {
        std::string problem;
        if (!saveChanges(problem)) {
            file_->rollback();
            // One failing write (a long text on a full disk) must not hold back the others.
            saveOneByOne();
            if (!changed_.empty() || wipePending_) return;
        }
        if (!failedWrites_.empty()) {
            logInfo("progress store: saving to " + filePath_.string() + " works again");
            failedWrites_.clear();
        }
    }
    for (Entries::value_type* entry : changed_) entry->second.changed = false;
    changed_.clear();
    wipePending_ = false;
}

}  // namespace longshot

// The progress store: the game's persistent map from case-sensitive keys to integers, floats and
// texts. Reads and writes work on memory; flush() saves the frame's changes to progress.db.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/store/stored_value.h"

namespace longshot {

class StoreFile;

// Every key of a store with its value.
using StoreContents = std::vector<std::pair<std::string, StoredValue>>;

class ProgressStore {
public:
    static constexpr const char* kFileName = "progress.db";

    // A store kept in memory only (tests, or a game that cannot save).
    ProgressStore();
    // Opens kFileName in the folder, creating both when missing. A damaged file is moved aside
    // and the game starts empty; a file whose table refuses what the game writes is moved aside
    // too, and what it held goes into the new one; a disk that refuses the file leaves the store
    // in memory only.
    // A file that can be read but not written (a read-only folder or mount, a full disk) is
    // loaded, journal included, the log says once that progress will not be saved, and play
    // goes on in memory. Rows are read as StoreFile::open says, each oddity logged once.
    // Ignores SIGXFSZ for the whole process, so that a file-size limit fails a write instead of
    // killing the game.
    explicit ProgressStore(const std::filesystem::path& dataFolder);
    // Saves what the last flush left unsaved.
    ~ProgressStore();
    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // A key that is missing, or holds a value of another type, reads the type's default.
    std::int32_t readInt(std::string_view key) const;
    float readFloat(std::string_view key) const;
    std::string readText(std::string_view key) const;
    // The value under the key, whatever its type; null when the key is missing. Valid until the
    // next write or deleteAll.
    const StoredValue* find(std::string_view key) const;
    bool hasKey(std::string_view key) const { return find(key) != nullptr; }

    // A write replaces the key's value of any type and is seen by every later read at once.
    void writeInt(std::string_view key, std::int32_t value);
    void writeFloat(std::string_view key, float value);
    void writeText(std::string_view key, std::string_view value);
    void deleteAll();

    // Every key and its value, in key order.
    StoreContents contents() const;
    // Replaces every key with `contents` at once (a progress file loaded): on disk in one
    // transaction, which a crash or a kill on the way leaves undone, then in memory. False, with
    // `problem` saying why and the store as it was, when the disk refuses it. Changes not yet
    // saved go with the rest. A store that does not save replaces its memory only.
    bool replaceAll(const StoreContents& contents, std::string& problem);

    // Saves every change since the last flush in one transaction; the frame loop calls it at the
    // end of every frame. When that fails, each change is saved on its own: those the disk
    // refuses stay pending for the next flush (each reported once), play goes on from memory.
    void flush();

    // Whether writes wait for the next flush.
    bool hasUnsavedChanges() const { return wipePending_ || !changed_.empty(); }

    // Whether the store has a file to save to.
    bool savesToDisk() const { return file_ != nullptr; }
    // Moves with every change of what the store holds (a new value, a new key, a wipe, a
    // progress file loaded) and with nothing else: a screen that shows what the store says
    // looks again only when it moved.
    std::uint64_t changeCount() const { return changes_; }

    // How many times something was saved to the file so far: whoever copies the file elsewhere
    // (a browser's lasting storage) copies it when this has moved.
    std::uint64_t savesMade() const { return savesMade_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    struct Entry {
        StoredValue value;
        bool changed = false;  // written since the last flush
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    // The key's entry, or null; through `recent_` first.
    Entries::value_type* lookUp(std::string_view key) const;
    // Every erase and insertion goes through these, which keep `recent_` true.
    void eraseAll();
    Entries::value_type& insert(std::string key, StoredValue value);
    void write(std::string_view key, StoredValue value);
    bool saveChanges(std::string& problem);
    // One write in a transaction of its own.
    bool saveAlone(const std::function<bool(std::string&)>& write, std::string& problem);
    void saveOneByOne();
    void reportFailure(const std::string& what, const std::string& problem);

    Entries entries_;
    // Nodes of an unordered_map stay put until erased; eraseAll forgets these too.
    std::vector<Entries::value_type*> changed_;
    // What the last look-ups found, by the address and length of the key's text: screens read
    // the same constant keys every frame, and a key found here costs a comparison of its text
    // instead of a hash and a walk of the table. A slot is a hint only, always checked against
    // the key; eraseAll empties the slots, and a key found missing stays so until the next
    // insertion.
    struct Recent {
        Entries::value_type* entry = nullptr;
        std::string missing;
        std::uint64_t missingAt = ~std::uint64_t{0};  // the insertion count it was missing at
    };
    static constexpr std::size_t kRecentSlots = 512;
    mutable std::array<Recent, kRecentSlots> recent_{};
    std::uint64_t insertions_ = 0;
    std::uint64_t changes_ = 0;
    bool wipePending_ = false;
    std::unique_ptr<StoreFile> file_;
    std::filesystem::path filePath_;
    // What failed to save and was reported, until it saves (or saving works again).
    std::unordered_set<std::string> failedWrites_;
    std::uint64_t savesMade_ = 0;
};

}  // namespace longshot

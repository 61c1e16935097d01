// The progress file: the whole progress store in one text file, which a player keeps aside or
// carries to another device and loads there. JSON that says what it is, and data only (nothing
// in it is run):
//
//     {
//     "format": "longshot-progress",
//     "version": 1,
//     "keys": [
//     {"key": "cash", "type": "int", "value": 500},
//     {"key": "name", "type": "text", "value": "Ana \"Ace\" Ruiz"},
//     {"key": "volume", "type": "float", "value": 0.5}
//     ],
//     "checksum": "fnv1a64:e7968e2be8222d87"
//     }
//
// Every key of the store with its type ("int", "float" or "text") and its value, in key order.
// A float is written as the double it widens to, so that it reads back exactly; one that is no
// finite number as the text "NaN", "Infinity" or "-Infinity". The checksum is the file's last
// member: the 64-bit FNV-1a hash of every byte before its name, so that a file damaged or cut
// short is told from a sound one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/progress_store.h"

namespace longshot {

inline constexpr std::string_view kProgressFileFormat = "longshot-progress";
inline constexpr int kProgressFileVersion = 1;
// Far above what a player's progress takes (a few kilobytes), far below what a phone cannot
// hold in memory at once.
inline constexpr std::size_t kMaxProgressFileBytes = std::size_t{1} << 20;

// The file's text for the store's contents. A key or text that is not UTF-8 is written with
// U+FFFD in place of its broken bytes, and `notes` get a line for each.
std::string progressFileText(const StoreContents& contents, std::vector<std::string>& notes);

// What the text of a progress file holds, to replace the store with: every key, the ones this
// game does not know included (a newer build's), each value read as its type says the way the
// store reads its rows (readStoredCell: "12" for an int is 12). A key of a type this game does
// not know is left out. `notes` say what was converted or left out. Nothing, and `problem` says
// why, when the text is not a sound progress file of this game: too large, not JSON, another
// format, a newer version, damaged (the checksum differs), or a key without a type or a value,
// or given twice.
std::optional<StoreContents> readProgressFile(std::string_view text, std::string& problem,
                                              std::vector<std::string>& notes);

// Reads the text of a progress file from disk: a regular file, at most kMaxProgressFileBytes
// long. Nothing, with `problem`, when it cannot be.
std::optional<std::string> readProgressFileText(const std::filesystem::path& file,
                                                std::string& problem);

// Writes `text` to `file`: written in a folder of its own beside it and renamed over it, so that
// nobody meets half a file and a run stopped on the way leaves nothing. Refuses to write over
// the store's own files in `dataFolder`.
bool writeProgressFileText(const std::filesystem::path& file, std::string_view text,
                           const std::filesystem::path& dataFolder, std::string& problem);

// Replaces the store with what the text holds, all at once (ProgressStore::replaceAll); false,
// with the store as it was, when the text is refused or the disk refuses the store. Gives the
// number of keys loaded in `keys`.
bool loadProgressFile(ProgressStore& store, std::string_view text, std::string& problem,
                      std::vector<std::string>& notes, std::size_t& keys);

}  // namespace longshot

// The progress file: writing the store's contents out, and reading them back with every check a
// file from elsewhere needs before it may replace a player's progress.
#include "platform/store/progress_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/fnv_hash.h"
#include "platform/scene/json_file.h"
#include "platform/store/stop_signals.h"
#include "platform/store/stored_row.h"

namespace longshot {

namespace {

using nlohmann::json;

// Kept with its quotes because progressFileText writes it and checksumHolds searches the raw bytes
// for it; the hash covers everything up to its opening quote.
constexpr std::string_view kChecksumName = "\"checksum\"";
constexpr std::string_view kChecksumScheme = "fnv1a64:";
// The file nests three deep (the file, its keys, a key); anything much deeper is no progress
// file and is not parsed at all.
constexpr int kMostNesting = 8;

struct TypeName {
    StoredType type;
    const char* name;
};
// progressFileText indexes this table with the number of the StoredType, so the rows must stand in
// the order of its enumerators; keysOf searches it by name instead.
constexpr TypeName kTypeNames[] = {
    {StoredType::Int, "int"}, {StoredType::Float, "float"}, {StoredType::Text, "text"}};

struct NonFinite {
    float value;
    const char* text;
};
// JSON has no numbers for these three. The spellings must stay the same as the ones jsonValue
// writes, or a saved value would no longer be recognised by readValue.
const NonFinite kNonFinite[] = {{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                {std::numeric_limits<float>::infinity(), "Infinity"},
                                {-std::numeric_limits<float>::infinity(), "-Infinity"}};

std::string checksumText(std::string_view bytes) {
    Fnv fnv;
    fnv.add(bytes.data(), bytes.size());
    // Sixteen hex digits and the closing zero. The digits are padded, so a hash of 0x1f gives
    // 000000000000001f and two checksums can be compared as text.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.value()));
    return std::string(kChecksumScheme) + hex;
}

// A JSON string of `text`; one that is not UTF-8 has U+FFFD for its broken bytes, and a note.
std::string jsonString(const std::string& text, const std::string& what,
                       std::vector<std::string>& notes) {
    try {
        // With its default settings dump() throws a type_error on bytes that are not UTF-8, which
        // is how broken text is noticed here.
        return json(text).dump();
    } catch (const json::type_error&) {
        notes.push_back(what + " is not UTF-8 text; its broken bytes are written as U+FFFD");
        return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

std::string jsonValue(const StoredValue& value, const std::string& key,
                      std::vector<std::string>& notes) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<float>(&value)) {
        if (std::isnan(*real)) return "\"NaN\"";
        if (std::isinf(*real)) return *real > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        // Widening a float to double loses nothing, and the shortest digits of that double narrow
        // back to the same float: 0.1f is written as 0.10000000149011612. A whole number keeps its
        // point, so 2.0f is written as 2.0.
        return json(static_cast<double>(*real)).dump();
    }
    return jsonString(std::get<std::string>(value), "the text of \"" + key + "\"", notes);
}

// The value of a key as the store's rows hold theirs, to be read by the store's rules.
StoredCell cellOf(const json& value) {
    // A null, a boolean, a list or an object matches no branch below and leaves the cell as it was
    // constructed; readStoredCell then decides what that means for the type.
    StoredCell cell;
    // The library counts unsigned numbers as integers too, and its parser stores every integer
    // without a minus sign as unsigned. So -5 is taken here, while 500 goes to the next branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        cell.kind = StoredCell::Kind::Integer;
        cell.integer = value.get<std::int64_t>();
    } else if (value.is_number_unsigned() &&
               value.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        // Integers up to 9223372036854775807 fit the cell. One more than that fails the test above
        // and is read as a real number below, instead of wrapping round to a negative one.
        cell.kind = StoredCell::Kind::Integer;
        cell.integer = value.get<std::int64_t>();
    } else if (value.is_number()) {
        cell.kind = StoredCell::Kind::Real;
        cell.real = value.get<double>();
    } else if (value.is_string()) {
        cell.kind = StoredCell::Kind::Text;
        cell.text = value.get<std::string>();
    }
    return cell;
}

StoredValue readValue(StoredType type, const json& value, const std::string& key,
                      std::vector<std::string>& notes) {
    // Only a float key gives these words a meaning: a text key that holds "NaN" keeps its three
    // letters. Any other string in a float key goes on to the store's own rules below.
    if (type == StoredType::Float && value.is_string())
        for (const NonFinite& special : kNonFinite)
            if (value.get<std::string>() == special.text) return special.value;
    std::string note;
    StoredValue read = readStoredCell(type, cellOf(value), note);
    // A note does not refuse the file: the converted value is still returned, and the note only
    // tells the player what happened to it.
    if (!note.empty()) notes.push_back("\"" + key + "\" holds " + note);
    return read;
}

// Whether `tail`, what follows the checksum's name, is its value and the file's end and nothing
// else: `: "...", }` with any white space between. Read by hand, not by a regular expression,
// whose matching recurses with the length of what it reads.
bool endsTheFile(std::string_view tail) {
    // The position of the next unread byte; skipSpace and take both move it forward, so the calls
    // below must stay in the order of the text they expect.
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < tail.size() &&
               (tail[at] == ' ' || tail[at] == '\t' || tail[at] == '\r' || tail[at] == '\n'))
            ++at;
    };
    auto take = [&](char c) {
        skipSpace();
        if (at >= tail.size() || tail[at] != c) return false;
        ++at;
        return true;
    };
    if (!take(':') || !take('"')) return false;
    // The value ends at the first quote. A checksum holds no escaped quotes, and a value that did
    // would leave a stray byte where the closing brace must come.
    at = tail.find('"', at);
    if (at == std::string_view::npos) return false;
    ++at;
    if (!take('}')) return false;
    skipSpace();
    return at == tail.size();
}

// Whether the checksum at the file's end matches every byte before it; `problem` says how not.
bool checksumHolds(std::string_view text, const json& file, std::string& problem) {
    const auto stated = file.find("checksum");
    // The last occurrence, since a key of the store may itself be called "checksum" and then
    // stands earlier in the file with the same quotes.
    const std::size_t at = text.rfind(kChecksumName);
    if (stated == file.end() || !stated->is_string() || at == std::string_view::npos) {
        problem = "it is damaged or cut short (it has no checksum)";
        return false;
    }
    // The bytes after the name are not part of the hash, so this check is what catches anything
    // added there.
    if (!endsTheFile(text.substr(at + kChecksumName.size()))) {
        problem = "it is damaged (its checksum is not the last thing in it)";
        return false;
    }
    // The hash is over the raw bytes, not the parsed JSON, so even a changed space or line ending
    // before the checksum makes the file count as damaged.
    if (stated->get<std::string>() != checksumText(text.substr(0, at))) {
        problem = "it is damaged (its checksum does not match what it holds)";
        return false;
    }
    return true;
}

// The file's keys, or nothing when one of them is not whole.
std::optional<StoreContents> keysOf(const json& file, std::string& problem,
                                    std::vector<std::string>& notes) {
    const auto keys = file.find("keys");
    if (keys == file.end() || !keys->is_array()) {
        problem = "it is damaged (it has no list of keys)";
        return std::nullopt;
    }
    StoreContents contents;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json& entry = (*keys)[i];
        // An entry that is not an object gets end() for all three, and the check below refuses it
        // together with one that lacks a member.
        const auto key = entry.is_object() ? entry.find("key") : entry.end();
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        const auto value = entry.is_object() ? entry.find("value") : entry.end();
        if (key == entry.end() || type == entry.end() || value == entry.end() ||
            !key->is_string() || !type->is_string()) {
            // Counted from one for the player: the first entry of the list is key 1.
            problem = "it is damaged (key " + std::to_string(i + 1) +
                      " is not a name with a type and a value)";
            return std::nullopt;
        }
        const std::string name = key->get<std::string>();
        // Done before the type is looked at, so a name given twice refuses the file even when one
        // of the two has an unknown type.
        if (!seen.insert(name).second) {
            problem = "it is damaged (it gives the key \"" + name + "\" twice)";
            return std::nullopt;
        }
        const TypeName* known = nullptr;
        for (const TypeName& t : kTypeNames)
            if (type->get<std::string>() == t.name) known = &t;
        // An unknown type costs only this key, while a malformed entry or a repeated name refuses
        // the whole file.
        if (!known) {
            notes.push_back("\"" + name + "\" has the type \"" + type->get<std::string>() +
                            "\", which this game does not know; it is left out");
            continue;
        }
        contents.emplace_back(name, readValue(known->type, *value, name, notes));
    }
    return contents;
}

}  // namespace

// The text is put together by hand so that `text` holds, byte for byte, what the checksum is taken
// over. Its layout may change only in ways that readProgressFile and endsTheFile still accept.
std::string progressFileText(const StoreContents& contents, std::vector<std::string>& notes) {
    std::string text = "{\n\"format\": \"" + std::string(kProgressFileFormat) +
                       "\",\n\"version\": " + std::to_string(kProgressFileVersion) +
                       ",\n\"keys\": [\n";
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const auto& [key, value] = contents[i];
        const char* type = kTypeNames[static_cast<int>(storedTypeOf(value))].name;
        // A comma follows each entry but the last, as JSON allows none before the closing bracket;
        // an empty store gives an empty list, which reads back as no keys.
        text += "{\"key\": " + jsonString(key, "the key \"" + key + "\"", notes) +
                ", \"type\": \"" + type + "\", \"value\": " + jsonValue(value, key, notes) + "}" +
                (i + 1 < contents.size() ? ",\n" : "\n");
    }
    text += "],\n";
    // Taken before the name is added: the last hashed byte is the line break after "],", just
    // where checksumHolds cuts the text.
    const std::string checksum = checksumText(text);
    return text + std::string(kChecksumName) + ": \"" + checksum + "\"\n}\n";
}

// The checks run from the general to the particular, so that `problem` names the most telling
// cause. Nothing is handed out until the last has passed, though `notes` may already have lines
// when a later key refuses the file.
std::optional<StoreContents> readProgressFile(std::string_view text, std::string& problem,
                                              std::vector<std::string>& notes) {
    // Checked before any parsing, which bounds the work a file can cause; a text of exactly
    // 1048576 bytes is still accepted.
    if (text.size() > kMaxProgressFileBytes) {
        problem = "it is too large to be a progress file (" + std::to_string(text.size()) +
                  " bytes; one is at most " + std::to_string(kMaxProgressFileBytes) + ")";
        return std::nullopt;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        problem = "it is empty";
        return std::nullopt;
    }
    // A file that names the format but does not parse is one of ours, damaged; anything else
    // is some other file.
    const bool namesFormat = text.substr(0, 256).find("\"" + std::string(kProgressFileFormat) +
                                                      "\"") != std::string_view::npos;
    json file;
    try {
        // Depth is checked before the parser sees the text. The exception lands in the handler
        // below, so a file nested too deep gets the same message as one that does not parse.
        if (!jsonNestingWithin(text, kMostNesting)) throw std::invalid_argument("nested too deep");
        file = json::parse(text);
    } catch (const std::exception&) {
        problem = namesFormat ? "it is damaged or cut short (it is not whole JSON)"
                              : "it is not a Longshot progress file";
        return std::nullopt;
    }
    const auto format = file.is_object() ? file.find("format") : file.end();
    if (format == file.end() || !format->is_string() ||
        format->get<std::string>() != kProgressFileFormat) {
        problem = "it is not a Longshot progress file";
        if (format != file.end() && format->is_string())
            problem += " (its format is \"" + format->get<std::string>() + "\")";
        return std::nullopt;
    }
    const auto version = file.find("version");
    // The number must be written as an integer: 1 passes, while 1.0, "1" and 0 are refused.
    if (version == file.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() < 1) {
        problem = "it is damaged (it has no version)";
        return std::nullopt;
    }
    // Comes before the checksum and the keys, so that a later format, which may arrange those
    // differently, is reported as newer and not as damaged.
    if (version->get<std::int64_t>() > kProgressFileVersion) {
        problem = "it was saved by a newer version of Longshot (format version " +
                  std::to_string(version->get<std::int64_t>()) + "; this one reads version " +
                  std::to_string(kProgressFileVersion) + ")";
        return std::nullopt;
    }
    if (!checksumHolds(text, file, problem)) return std::nullopt;
    return keysOf(file, problem, notes);
}

std::optional<std::string> readProgressFileText(const std::filesystem::path& file,
                                                std::string& problem) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "there is no such file";
        return std::nullopt;
    }
    // Only a file: a FIFO or a device would block the reader or never end.
    if (!std::filesystem::is_regular_file(status)) {
        problem = "it is not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // One byte more than is allowed: if the read fills that byte too, the file is too large, and
    // no more of it than this is ever held in memory.
    std::string text(kMaxProgressFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read with both the fail and the end-of-file flag,
    // which is the normal case. A file that could not be opened has the fail flag alone and is
    // reported here.
    if (in.bad() || (!in && !in.eof())) {
        problem = "it cannot be read (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxProgressFileBytes) {
        problem = "it is too large to be a progress file (more than " +
                  std::to_string(kMaxProgressFileBytes) + " bytes)";
        return std::nullopt;
    }
    return text;
}

bool writeProgressFileText(const std::filesystem::path& file, std::string_view text,
                           const std::filesystem::path& dataFolder, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The same file by any name: through links, or a second hard link.
    auto same = [](const fs::path& a, const fs::path& b) {
        std::error_code ea, eb;
        const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
        // The canonical paths also match when the file does not exist yet; equivalent() needs
        // existing files but sees through hard links, which have different paths.
        return (!ea && !eb && ca == cb) || fs::equivalent(a, b, ea);
    };
    const fs::path store = dataFolder / ProgressStore::kFileName;
    // The store's database and the side files that go with it. Replacing one of those would harm
    // the store as much as replacing the database.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (same(file, store.string() + suffix)) {
            problem = "it is the progress store itself";
            return false;
        }
    }
    if (fs::is_directory(file, error)) {
        problem = "it is a folder";
        return false;
    }
    // A bare name such as "save.json" has no parent path and belongs to the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        problem = "its folder " + folder.string() + " does not exist";
        return false;
    }
    // A folder of its own beside the file, removed even when a stop signal ends the run.
    std::random_device entropy;
    fs::path aside;
    do {
        // create_directory gives false without an error when the folder is already there, and then
        // another number is tried; a real error ends the loop. Being beside the target keeps both
        // on one file system, which the rename below needs.
        aside = folder / (".longshot-export-" + std::to_string(entropy()));
    } while (!fs::create_directory(aside, error) && !error);
    if (error) {
        problem = "cannot write beside it (" + error.message() + ")";
        return false;
    }
    // From here on the function must reach the clean-up at its end: a return in between would
    // leave the folder on the disk and still registered.
    removeOnStopSignal(aside);
    const fs::path partial = aside / file.filename();
    bool written = false;
    const int out = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out >= 0) {
        std::size_t done = 0;
        while (done < text.size()) {
            // write() may take fewer bytes than it is given. If 4096 of 5000 are taken, the next
            // round starts at byte 4096 with the 904 that are left.
            const ssize_t wrote = ::write(out, text.data() + done, text.size() - done);
            // A signal that arrived before anything was written is no failure; the same bytes are
            // offered again.
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            done += static_cast<std::size_t>(wrote);
        }
        // On the disk before it takes the file's name, so that a power cut leaves one or the
        // other whole.
        written = done == text.size() && ::fsync(out) == 0;
        // close() stands first so that it runs even when the writing failed; its own failure
        // counts too, since it can report a late write error.
        written = ::close(out) == 0 && written;
    }
    if (!written) problem = "cannot write it (" + std::string(std::strerror(errno)) + ")";
    if (written) {
        // Replaces an existing file in one step. Until then the old one is untouched, so every
        // failure before this leaves it as it was.
        fs::rename(partial, file, error);
        if (error) problem = "cannot put it in place (" + error.message() + ")";
        written = !error;
    }
    keepOnStopSignal(aside);
    // The outcome is already settled in `written`, so a folder that cannot be removed does not
    // turn a finished save into a failure.
    fs::remove_all(aside, error);
    return written;
}

bool loadProgressFile(ProgressStore& store, std::string_view text, std::string& problem,
                      std::vector<std::string>& notes, std::size_t& keys) {
    // The whole text is read and checked before the store is touched, so a refused file changes
    // nothing in it.
    const std::optional<StoreContents> contents = readProgressFile(text, problem, notes);
    if (!contents) return false;
    if (!store.replaceAll(*contents, problem)) {
        // replaceAll has put the disk's reason into `problem`, which is wrapped here in a sentence
        // for the player.
        problem = "the progress store cannot be written (" + problem + ")";
        return false;
    }
    // Set only on success, and counts what was loaded: a file of five keys, one of an unknown
    // type, gives 4.
    keys = contents->size();
    return true;
}

}  // namespace longshot

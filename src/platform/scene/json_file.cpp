/*
 * Reads content files as text and parses them as JSON, turning what goes wrong on the way into a
 * SceneError that names the file. The text is read only after the path proved to be a regular file
 * inside its folder, and parsed only after a plain scan showed that its nesting is shallow enough.
 * The name checks at the end work on the text of a path alone and never touch the disk.
 */
#include "platform/scene/json_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/scene/scene_error.h"

namespace longshot {

// Both paths are resolved first, then compared by their parts: with the folder /game/content, the
// file /game/content/a.json gives "a.json" and passes, while /game/other.json gives
// "../other.json" and is refused. The folder itself gives "." and is refused too. The folder has
// to exist; the file need not, as its missing tail is kept as written.
bool resolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return false;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    const std::filesystem::path relative = resolved.lexically_relative(root);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

std::string readTextFile(const std::string& file, const std::string& folder) {
    std::error_code error;
    // Asks for the kind of file without opening it, because opening a FIFO could block.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) throw SceneError(file, "", "cannot be opened: " + error.message());
    if (!std::filesystem::is_regular_file(status)) throw SceneError(file, "", "is not a file");
    const std::filesystem::path within =
        folder.empty() ? std::filesystem::path(file).parent_path() : std::filesystem::path(folder);
    // A bare name such as "a.json" has an empty parent path, which stands for the current folder
    // here.
    if (!resolvesInside(file, within.empty() ? std::filesystem::path(".") : within)) {
        throw SceneError(file, "",
                         "leads out of its folder " + within.string() + " (to " +
                             std::filesystem::weakly_canonical(file, error).string() + ")");
    }
    // Binary mode keeps the bytes as they are on every platform, line endings included.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(file, "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // Asks the input stream, not `text`: an empty file sets the fail bit of `text` as nothing was
    // inserted, and is still returned as an empty string.
    if (in.bad()) throw SceneError(file, "", "cannot be read");
    return text.str();
}

namespace {

// A character iterator over a text that tells how far the parser has read, every few
// kilobytes, so that the load's progress moves while a large file is parsed.
class ReadingPosition {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingPosition() = default;
    ReadingPosition(const char* start, const char* at, std::atomic<std::size_t>* read)
        : start_(start), at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    ReadingPosition& operator++() {
        ++at_;
        constexpr std::size_t kReportEvery = 4096;
        const auto offset = static_cast<std::size_t>(at_ - start_);
        // Stored at multiples of 4096 only, so a text of 10000 bytes reports 4096 and 8192 and
        // never its full size. Relaxed order is enough, as the number guards no other data.
        if (read_ && offset % kReportEvery == 0) read_->store(offset, std::memory_order_relaxed);
        return *this;
    }
    ReadingPosition operator++(int) {
        ReadingPosition before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingPosition& other) const { return at_ == other.at_; }

private:
    const char* start_ = nullptr;
    const char* at_ = nullptr;
    std::atomic<std::size_t>* read_ = nullptr;
};

}  // namespace

// One pass without recursion, so the depth of the text cannot use up the stack here. With a limit
// of 2, "[[1]]" passes and "[[[" fails at its third bracket. A closing bracket too many leaves the
// depth at 0; finding such errors is left to the parser.
bool jsonNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

nlohmann::json parseJson(const std::string& text, const std::string& file,
                         std::atomic<std::size_t>* bytesParsed) {
    // Refused before the parser builds a value that every later copy would walk down the stack.
    if (!jsonNestingWithin(text))
        throw SceneError(
            file, "",
            "bad JSON: values nested more than " + std::to_string(kMaxJsonNesting) + " deep");
    try {
        // The counting reader is slower than the parser's own: only when someone watches.
        if (!bytesParsed) return nlohmann::json::parse(text);
        const char* start = text.data();
        // The end position carries no counter, as the parser only compares against it.
        return nlohmann::json::parse(ReadingPosition(start, start, bytesParsed),
                                     ReadingPosition(start, start + text.size(), nullptr));
    } catch (const nlohmann::json::exception& error) {
        // Parse errors, and numbers out of range such as 1e999.
        throw SceneError(file, "", std::string("bad JSON: ") + error.what());
    }
}

nlohmann::json readJsonFile(const std::string& file, const std::string& folder) {
    return parseJson(readTextFile(file, folder), file);
}

bool isPlainContentName(std::string_view name) {
    // The length 3 is given because the NUL is one of the characters looked for; without it the
    // view would end before the NUL.
    return !name.empty() && name[0] != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isContentPath(std::string_view path) {
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        // On the last part `slash` is npos, and substr cuts the overlong count at the end of the
        // path. Empty parts fail the name check, so "/a", "a//b" and "a/" are refused, as is
        // "a/../b" for its leading dot.
        if (!isPlainContentName(path.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace longshot

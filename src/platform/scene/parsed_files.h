// Scene files parsed before in this process, kept for the next load of the same scene: the
// autoplay, and a player going back and forth between the menu and the missions, parse each
// file once. A kept file counts only while the file holds the same text (its length and a
// 64-bit hash of it, so that the text itself need not be kept); the few files loaded last are
// kept, the others let go. Reads on worker threads share it.
#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace longshot {

using ParsedFile = std::shared_ptr<const nlohmann::json>;

class ParsedFiles {
public:
    static constexpr std::size_t kKept = 4;

    // The process's: every game's scene files share it, and processes made from this one with
    // fork start with what it holds.
    static const std::shared_ptr<ParsedFiles>& processWide();

    // The text of `file` parsed: the kept one when the text is the one it was parsed from,
    // else parsed now (parseJson: throws SceneError, tells `bytesParsed` how far it got).
    ParsedFile parse(const std::string& file, const std::string& text,
                     std::atomic<std::size_t>* bytesParsed = nullptr);

private:
    struct Kept {
        std::string file;
        std::size_t length = 0;
        std::size_t hash = 0;
        ParsedFile parsed;
    };
    std::mutex mutex_;
    std::list<Kept> kept_;  // the most recently used first
};

}  // namespace longshot

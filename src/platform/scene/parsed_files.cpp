/*
 * Looks a text up in a short list of kept parses, most recently used first, and parses it only
 * when the path, length or hash finds no match. The mutex guards just the list, so two threads
 * that miss on the same file both parse it.
 */
#include "platform/scene/parsed_files.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "platform/scene/json_file.h"

namespace longshot {

const std::shared_ptr<ParsedFiles>& ParsedFiles::processWide() {
    static const auto files = std::make_shared<ParsedFiles>();
    return files;
}

ParsedFile ParsedFiles::parse(const std::string& file, const std::string& text,
                              std::atomic<std::size_t>* bytesParsed) {
    const std::size_t hash = std::hash<std::string_view>{}(text);
    {
        const std::lock_guard lock(mutex_);
        auto it = std::find_if(kept_.begin(), kept_.end(),
                               [&](const Kept& kept) { return kept.file == file; });
        if (it != kept_.end() && it->length == text.size() && it->hash == hash) {
            kept_.splice(kept_.begin(), kept_, it);
            // A hit parses nothing, so the count is set to the full length for whoever measures
            // progress by it.
            if (bytesParsed) bytesParsed->store(text.size(), std::memory_order_relaxed);
            return it->parsed;
        }
    }
    // Parsed outside the lock: another read may parse another file meanwhile.
    auto parsed = std::make_shared<const nlohmann::json>(parseJson(text, file, bytesParsed));
    const std::lock_guard lock(mutex_);
    // Removes the parse of an older text, or one another thread stored meanwhile, so a path has
    // one entry.
    std::erase_if(kept_, [&](const Kept& k) { return k.file == file; });
    kept_.push_front({file, text.size(), hash, parsed});
    if (kept_.size() > kKept) kept_.pop_back();
    return parsed;
}

}  // namespace longshot

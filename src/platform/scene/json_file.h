// Reading JSON content files with errors that name the file, and the names content files may
// have inside their folder.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace longshot {

// How deep arrays and objects may nest in any JSON the game reads. Content needs far less (64
// nested objects, the most a scene may hold, are about 135 levels), and every walk of a value
// that recurses (copies, field readers, printing) stays shallow on the stack.
inline constexpr int kMaxJsonNesting = 256;

// Whether the arrays and objects of a JSON text nest at most `limit` deep. Brackets inside
// strings do not count; the text need not be valid JSON.
bool jsonNestingWithin(std::string_view text, int limit = kMaxJsonNesting);

// Throws SceneError when the file is missing, unreadable, or not a regular file (a folder, a
// FIFO, a symbolic-link loop), so that nothing blocks on or throws from what is not a file;
// and when the file, its links followed, lies outside `folder` (by default the folder the file
// is named in), so that a link in the content cannot lead the game to a file elsewhere.
std::string readTextFile(const std::string& file, const std::string& folder = {});
// Throws SceneError on bad JSON, numbers beyond a double and nesting beyond kMaxJsonNesting
// included. With `bytesParsed`, stores how far into the text the parser has got every few
// kilobytes, for a load's progress.
nlohmann::json parseJson(const std::string& text, const std::string& file,
                         std::atomic<std::size_t>* bytesParsed = nullptr);
nlohmann::json readJsonFile(const std::string& file, const std::string& folder = {});

// Whether `file`, every link followed, lies inside `folder` (its links followed too).
bool resolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder);

// A name that stays inside its content folder: not empty, no folder separator, not starting
// with a dot, no NUL.
bool isPlainContentName(std::string_view name);
// A relative path of plain names ("generated/main_menu.json"): nothing climbs out of the folder.
bool isContentPath(std::string_view path);

}  // namespace longshot

// Reading JSON content files with errors that name the file, and the names content files may
// have inside their folder.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace longshot {

// Throws SceneError when the file is missing, unreadable, or not a regular file (a folder, a
// FIFO, a symbolic-link loop), so that nothing blocks on or throws from what is not a file.
std::string readTextFile(const std::string& file);
// Throws SceneError on bad JSON, numbers beyond a double included. With `bytesParsed`, stores
// how far into the text the parser has got every few kilobytes, for a load's progress.
nlohmann::json parseJson(const std::string& text, const std::string& file,
                         std::atomic<std::size_t>* bytesParsed = nullptr);
nlohmann::json readJsonFile(const std::string& file);

// A name that stays inside its content folder: not empty, no folder separator, not starting
// with a dot, no NUL.
bool isPlainContentName(std::string_view name);
// A relative path of plain names ("generated/main_menu.json"): nothing climbs out of the folder.
bool isContentPath(std::string_view path);

}  // namespace longshot

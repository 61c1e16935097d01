// Reading JSON files with errors that name the file.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace longshot {

std::string readTextFile(const std::string& file);  // throws SceneError when unreadable
nlohmann::json parseJson(const std::string& text, const std::string& file);
nlohmann::json readJsonFile(const std::string& file);

}  // namespace longshot

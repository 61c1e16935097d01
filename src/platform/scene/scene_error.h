// The error a scene or template file is refused with: it names the file and the JSON path.
#pragma once

#include <stdexcept>
#include <string>

namespace longshot {

struct SceneError : std::runtime_error {
    SceneError(const std::string& file, const std::string& jsonPath, const std::string& message)
        : std::runtime_error(file + (jsonPath.empty() ? "" : " at " + jsonPath) + ": " + message) {}
    // A message that already names its file and path.
    explicit SceneError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace longshot

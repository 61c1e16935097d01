#include "platform/scene/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/scene/scene_error.h"

namespace longshot {

std::string readTextFile(const std::string& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) throw SceneError(file, "", "cannot be opened: " + error.message());
    if (!std::filesystem::is_regular_file(status)) throw SceneError(file, "", "is not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneError(file, "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw SceneError(file, "", "cannot be read");
    return text.str();
}

nlohmann::json parseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Parse errors, and numbers out of range such as 1e999.
        throw SceneError(file, "", std::string("bad JSON: ") + error.what());
    }
}

nlohmann::json readJsonFile(const std::string& file) {
    return parseJson(readTextFile(file), file);
}

bool isPlainContentName(std::string_view name) {
    return !name.empty() && name[0] != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isContentPath(std::string_view path) {
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        if (!isPlainContentName(path.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace longshot

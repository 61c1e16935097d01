#include "platform/scene/json_file.h"

#include <fstream>
#include <sstream>

#include "platform/scene/scene_error.h"

namespace longshot {

std::string readTextFile(const std::string& file) {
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
    } catch (const nlohmann::json::parse_error& error) {
        throw SceneError(file, "", std::string("bad JSON: ") + error.what());
    }
}

nlohmann::json readJsonFile(const std::string& file) {
    return parseJson(readTextFile(file), file);
}

}  // namespace longshot

/*
 * Reads the list of scenes from a JSON file and looks entries up by build index or by name.
 * Reading stops with a SceneError at the first bad entry, so a table it returns has unique names,
 * unique indices from 0 up and file paths that stay inside the scenes folder.
 */
#include "platform/scene/scene_table.h"

#include <set>

#include "platform/scene/json_file.h"
#include "platform/scene/json_value.h"
#include "platform/scene/scene_error.h"

namespace longshot {

SceneTable SceneTable::read(const std::string& file) {
    const nlohmann::json json = readJsonFile(file);
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array())
        throw SceneError(file, "/scenes", "expected a list of scenes");
    SceneTable table;
    std::set<int> indices;
    std::set<std::string> names;
    const nlohmann::json& scenes = json["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string at = "/scenes/" + std::to_string(i);
        const nlohmann::json& entry = scenes[i];
        SceneEntry scene;
        try {
            // An entry that is no object makes findMember throw a FieldError, so it gets the same
            // message as a missing key.
            const nlohmann::json* index = findMember(entry, "index");
            const nlohmann::json* name = findMember(entry, "name");
            const nlohmann::json* sceneFile = findMember(entry, "file");
            if (!index || !name || !sceneFile) throw FieldError("missing key");
            scene = SceneEntry{readInt(*index, 0), readText(*name), readText(*sceneFile)};
        } catch (const FieldError& error) {
            throw SceneError(file, at,
                             std::string("a scene needs a whole-number \"index\" from 0, a "
                                         "\"name\" and a \"file\": ") +
                                 error.what());
        }
        if (!isContentPath(scene.file))
            throw SceneError(file, at + "/file",
                             "a scene file is a relative path of plain names below the scenes "
                             "folder");
        // Indices may come in any order and with gaps: 0, 5, 2 is accepted, a second 5 is not.
        if (!indices.insert(scene.index).second || !names.insert(scene.name).second)
            throw SceneError(file, at, "build index or name listed twice");
        table.entries_.push_back(std::move(scene));
    }
    return table;
}

// An index from 0 up decides alone and the name is ignored; a negative one, which no entry can
// have, means a search by name. The pointer leads into the table's own list and must not outlive
// it.
const SceneEntry* SceneTable::find(const SceneId& id) const {
    for (const SceneEntry& entry : entries_)
        if (id.index >= 0 ? entry.index == id.index : entry.name == id.name) return &entry;
    return nullptr;
}

}  // namespace longshot

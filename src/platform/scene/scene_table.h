// The scene table: which file holds each scene, by build index and by name
// (content/scenes/table.json).
#pragma once

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace longshot {

struct SceneEntry {
    int index = -1;
    std::string name;
    std::string file;  // relative to the scenes folder
};

class SceneTable {
public:
    // Throws SceneError when the table is unreadable or lists a scene twice.
    static SceneTable read(const std::string& file);

    const SceneEntry* find(const SceneId& id) const;
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

}  // namespace longshot

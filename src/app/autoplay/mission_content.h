// Where a mission's parts are in the chapter-one scene, as the level controller wires them:
// the controller itself and the content root of the mission it shows.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace longshot {

class General;

// The scene's level controller; null outside a mission scene.
General* levelController(const Scene& scene);

// The root of the mission's content (its targets, protected persons and props); null when
// the scene has none for that number.
Object* missionContent(const Scene& scene, int mission);

// Every component of the kind within the content, hidden ones included.
template <class T>
std::vector<T*> peopleIn(const Object& content) {
    std::vector<T*> found;
    content.collectInChildren(found);
    return found;
}

}  // namespace longshot

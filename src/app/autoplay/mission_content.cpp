// Finding the level controller and the mission's content root.
#include "app/autoplay/mission_content.h"

#include "mission/general.h"

namespace longshot {

General* levelController(const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (General* general = scene.root(i)->getInChildren<General>()) return general;
    return nullptr;
}

Object* missionContent(const Scene& scene, int mission) {
    const General* general = levelController(scene);
    // Missions count from 1, so mission 3 is levels[2]; 0, a negative number or one past the size
    // gives null before the index is used.
    if (!general || mission < 1 || mission > static_cast<int>(general->levels.size()))
        return nullptr;
    return general->levels[mission - 1].get();
}

}  // namespace longshot

// Which campaign a mission scene plays: a marker on one of the scene's top objects. Chapter
// one's scene carries none; the train yard's says "trainyard", and the mission classes then
// read "levelnumber" and the train-yard tables instead of chapter one's.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"

namespace longshot {

class Scene;

enum class Campaign { kChapterOne, kTrainYard };

class MissionCampaign : public Behaviour {
public:
    std::string campaign;  // "trainyard"; anything else plays chapter one

    static void describe(ClassTable<MissionCampaign>& t);
};

// The campaign of the scene, from the first marker among its top objects.
Campaign playedCampaign(const Scene& scene);

}  // namespace longshot

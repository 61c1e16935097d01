// The campaign marker of a mission scene.
#include "progress/mission_campaign.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

Campaign playedCampaign(const Scene& scene) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        if (const MissionCampaign* marker = scene.root(i)->get<MissionCampaign>())
            return marker->campaign == "trainyard" ? Campaign::kTrainYard : Campaign::kChapterOne;
    }
    return Campaign::kChapterOne;
}

void MissionCampaign::describe(ClassTable<MissionCampaign>& t) {
    t.field("campaign", &MissionCampaign::campaign);
}

}  // namespace longshot

// The campaign marker of a mission scene.
#include "progress/mission_campaign.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void MissionCampaign::describe(ClassTable<MissionCampaign>& t) {
    t.field("campaign", &MissionCampaign::campaign);
}

}  // namespace longshot

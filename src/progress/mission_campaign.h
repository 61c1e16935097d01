// Which campaign a mission scene plays: a marker on one of the scene's top objects, naming the
// campaign (progress/campaign_rules.h). Chapter one's scene carries none; the train yard's says
// "trainyard".
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"

namespace longshot {

class MissionCampaign : public Behaviour {
public:
    std::string campaign;  // a campaign's scene marker; anything else plays chapter one

    static void describe(ClassTable<MissionCampaign>& t);
};

}  // namespace longshot

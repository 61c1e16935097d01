/*
 * Ties the names used in scene files to the behaviour classes behind them, while the economy icons
 * and the stored text scale are registered through functions of their own.
 */
#include "progress/progress_classes.h"

#include "platform/runtime/classes.h"
#include "progress/comfort_choice.h"
#include "progress/comfort_settings.h"
#include "progress/economy_icons.h"
#include "progress/energy_manager.h"
#include "progress/mission_campaign.h"

namespace longshot {

void registerProgressClasses(ClassRegistry& registry) {
    registerEconomyIcons();
    registry.add<EnergyManager>("EnergyManager");
    registry.add<MissionCampaign>("MissionCampaign");
    registry.add<ComfortChoice>("ComfortChoice");
    registerStoredTextScale();
}

}  // namespace longshot

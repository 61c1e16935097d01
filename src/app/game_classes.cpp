/*
 * Fills one class registry by handing it to the registration function of each module in turn, the
 * platform's modules first and the game's own after them. Nothing is kept here: the caller owns
 * the registry, and main passes the shared one before it chooses what to run. A module added to
 * the program needs both its include and its call here for its classes to be registered with the
 * rest.
 */
#include "app/game_classes.h"

#include "armory/armory_classes.h"
#include "campaign/campaign_classes.h"
#include "characters/ambient/ambient_classes.h"
#include "characters/characters_classes.h"
#include "frontend/frontend_classes.h"
#include "mission/mission_classes.h"
#include "monetisation/monetisation_classes.h"
#include "platform/animation/animation_classes.h"
#include "platform/audio/audio_classes.h"
#include "platform/effects/effects_classes.h"
#include "platform/navigation/navigation_classes.h"
#include "platform/physics/physics_classes.h"
#include "platform/render/render_classes.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/ui_classes.h"
#include "progress/progress_classes.h"
#include "rewards/rewards_classes.h"

namespace longshot {

void registerGameClasses(ClassRegistry& registry) {
    registerAnimationClasses(registry);
    registerAudioClasses(registry);
    registerEffectsClasses(registry);
    registerNavigationClasses(registry);
    registerPhysicsClasses(registry);
    registerRenderClasses(registry);
    registerUiClasses(registry);
    registerProgressClasses(registry);
    registerMissionClasses(registry);
    registerCharactersClasses(registry);
    registerAmbientClasses(registry);
    registerCampaignClasses(registry);
    registerArmoryClasses(registry);
    registerRewardsClasses(registry);
    registerMonetisationClasses(registry);
    registerFrontendClasses(registry);
}

}  // namespace longshot

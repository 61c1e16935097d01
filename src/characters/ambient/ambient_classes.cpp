/*
 * Ties the names that scene files use to the ambient behaviour classes. A single function fills
 * the registry it is given and keeps nothing itself, so these names can be used only after it has
 * run on that registry.
 */
#include "characters/ambient/ambient_classes.h"

#include "characters/ambient/facing.h"
#include "characters/ambient/held_prop.h"
#include "characters/ambient/holders.h"
#include "characters/ambient/interval_spawner.h"
#include "characters/ambient/self_destroyers.h"
#include "characters/ambient/spinners.h"
#include "characters/ambient/swell.h"
#include "characters/ambient/variation.h"
#include "platform/runtime/classes.h"

namespace longshot {

// Each string repeats its class's name, but the compiler does not check the two against each
// other. If a class is renamed, its string must stay as it is, or scene files that use the old
// name no longer match.
void registerAmbientClasses(ClassRegistry& registry) {
    registry.add<Rotate>("Rotate");
    registry.add<SettingsRotate>("SettingsRotate");
    registry.add<rotatinGuns>("rotatinGuns");
    registry.add<AutoDestroy>("AutoDestroy");
    registry.add<Effect_AutoDestruct>("Effect_AutoDestruct");
    registry.add<Red_destroyThisTimed>("Red_destroyThisTimed");
    registry.add<IntervalSpawner>("IntervalSpawner");
    registry.add<Swell>("Swell");
    registry.add<BillBoard>("BillBoard");
    registry.add<CharacterRotating>("CharacterRotating");
    registry.add<Torvale_RotateCorn>("Torvale_RotateCorn");
    registry.add<Test>("Test");
    registry.add<Red_animSpeedRandomizer>("Red_animSpeedRandomizer");
    registry.add<Red_randomRotation>("Red_randomRotation");
    registry.add<ParticleFix>("ParticleFix");
    registry.add<HeldProp>("HeldProp");
    registry.add<Gun>("Gun");
    registry.add<HandSetting>("HandSetting");
    // ShareNetwork and VersionCheck add nothing to Behaviour; these entries just give their names
    // a class.
    registry.add<ShareNetwork>("ShareNetwork");
    registry.add<VersionCheck>("VersionCheck");
    registry.add<testingAnimation>("testingAnimation");
}

}  // namespace longshot

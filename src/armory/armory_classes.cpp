// The armory's classes under their scene-file names.
#include "armory/armory_classes.h"

#include "armory/gun_selection.h"
#include "armory/upgrade_collider_check.h"
#include "armory/weapon_collider_check.h"
#include "armory/weapon_selection.h"
#include "armory/weapon_selection_camera_rotate.h"
#include "armory/weapon_selection_scene_new.h"
#include "armory/weapons_upgras_handler.h"
#include "platform/runtime/classes.h"

namespace longshot {

// Ties seven armory component types to the strings that scene files use for them. Each string is a
// lookup key, so renaming a C++ class leaves existing scenes loadable only while its string here
// stays as it is. A component without a line here is not registered by this function.
void registerArmoryClasses(ClassRegistry& registry) {
    registry.add<WeaponSelection>("WeaponSelection");
    registry.add<GunSelection>("GunSelection");
    registry.add<WeaponSelectionSceneNew>("WeaponSelectionSceneNew");
    registry.add<WeaponSelectionCameraRotate>("WeaponSelectionCameraRotate");
    registry.add<WeaponColliderCheck>("WeaponColliderCheck");
    registry.add<WeaponsUpgrasHandler>("WeaponsUpgrasHandler");
    registry.add<UpgradeColliderCheck>("UpgradeColliderCheck");
}

}  // namespace longshot

// The rifle display: shows the equipped rifle, or draws one when none is equipped yet.
#include "mission/weapons_controller.h"

#include "mission/player_controller.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"
#include "progress/player_state.h"
#include "progress/rifles.h"

namespace longshot {

namespace {

// Whether the player's hands hold a gun of the gun list ("Gunnum" names an entry other than
// entry 0 that the player's rig has a model for); then that gun is the one drawn.
bool handsHoldListedGun(const Scene& scene, const ProgressStore& store) {
    const int entry = store.readInt(keys::kGunNum);
    const Object* player = scene.findWithTag("Player");
    const Player_Controller* hands = player ? player->get<Player_Controller>() : nullptr;
    return hands && entry >= 1 && entry < static_cast<int>(hands->Guns.size());
}

}  // namespace

void WeaponsController::onCreate() {
    if (!weapons.empty() && weapons[0]) weapons[0]->setShown(false);
    ProgressStore* store = progressStoreOf(world());
    // Only a player with no rifle equipped gets one drawn for him; an equipped rifle stays.
    if (store && !rifleNumbered(equippedRifle(*store))) equipRifle(*store, randomRange(1, 5));
    SelectedWeapon();
}

void WeaponsController::SelectedWeapon() {
    const ProgressStore* store = progressStoreOf(world());
    if (!store || handsHoldListedGun(scene(), *store)) return;
    const int rifle = equippedRifle(*store);
    if (!rifleNumbered(rifle) || rifle >= static_cast<int>(weapons.size())) return;
    if (weapons[rifle]) weapons[rifle]->setShown(true);
}

void WeaponsController::describe(ClassTable<WeaponsController>& t) {
    t.field("weapons", &WeaponsController::weapons);
}

}  // namespace longshot

// The rifle display: draws the rifle of the chapter-one city and shows its model.
#include "mission/weapons_controller.h"

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/runtime/runtime.h"
#include "progress/keys.h"

namespace longshot {

void WeaponsController::onCreate() {
    if (!weapons.empty() && weapons[0]) weapons[0]->setShown(false);
    ProgressStore* store = progressStoreOf(world());
    // "city" is never written, so the display always draws one of rifles 1 to 4.
    if (store && store->readInt(keys::kCity) <= 1)
        store->writeInt(keys::kInGameSniper, randomRange(1, 5));
    SelectedWeapon();
}

void WeaponsController::SelectedWeapon() {
    const ProgressStore* store = progressStoreOf(world());
    const int rifle = store ? store->readInt(keys::kInGameSniper) : 0;
    if (rifle < 1 || rifle > 9 || rifle >= static_cast<int>(weapons.size())) return;
    if (weapons[rifle]) weapons[rifle]->setShown(true);
}

void WeaponsController::describe(ClassTable<WeaponsController>& t) {
    t.field("weapons", &WeaponsController::weapons);
}

}  // namespace longshot

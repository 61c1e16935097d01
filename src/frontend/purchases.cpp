#include "frontend/purchases.h"

#include "progress/player_state.h"

namespace longshot {

bool buyEnergy(ProgressStore& store, const EnergyPurchase& purchase) {
    if (energyOf(store) > purchase.highestEnergy ||
        !spend(store, purchase.currency, purchase.price))
        return false;
    addEnergy(store, purchase.units);
    return true;
}

}  // namespace longshot

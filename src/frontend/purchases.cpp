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

std::string energyBoughtText(const EnergyPurchase& purchase) {
    return "+" + std::to_string(purchase.units) + " ENERGY FOR " + std::to_string(purchase.price) +
           (purchase.currency == Currency::kCash ? " CASH" : " GOLD");
}

}  // namespace longshot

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
    // Built up in place: GCC 12 warns, wrongly, of an overlapping copy in "+" + a temporary.
    std::string text = "+";
    text += std::to_string(purchase.units);
    text += " ENERGY FOR ";
    text += std::to_string(purchase.price);
    text += purchase.currency == Currency::kCash ? " CASH" : " GOLD";
    return text;
}

}  // namespace longshot

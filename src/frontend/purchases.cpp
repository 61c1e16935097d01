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
    // Appended rather than added to a literal, which GCC 12 misreads as an overlapping copy.
    std::string text = "+";
    text += std::to_string(purchase.units);
    text += " ENERGY FOR ";
    text += std::to_string(purchase.price);
    text += purchase.currency == Currency::kCash ? " CASH" : " GOLD";
    return text;
}

}  // namespace longshot

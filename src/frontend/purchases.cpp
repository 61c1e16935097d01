#include "frontend/purchases.h"

#include "progress/balance.h"

namespace longshot {

bool buyEnergy(ProgressStore& store, const EnergyPurchase& purchase) {
    if (store.readInt(purchase.currency) < purchase.price ||
        store.readInt(keys::kEnergy) > purchase.highestEnergy)
        return false;
    addToBalance(store, keys::kEnergy, purchase.units);
    addToBalance(store, purchase.currency, -purchase.price);
    return true;
}

std::string energyBoughtText(const EnergyPurchase& purchase) {
    return "+" + std::to_string(purchase.units) + " ENERGY FOR " + std::to_string(purchase.price) +
           (purchase.currency == keys::kCash ? " CASH" : " GOLD");
}

}  // namespace longshot

// Energy bought with cash or gold: the main menu sells one unit a purchase, the top bar two for
// the same prices, each only while energy is low enough.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/store.h"
#include "progress/player_state.h"

namespace longshot {

struct EnergyPurchase {
    Currency currency;  // paid from
    std::int32_t price;
    std::int32_t highestEnergy;  // sold only while "energy" is at most this
    std::int32_t units;
};

inline constexpr EnergyPurchase kMainMenuEnergyForCash{Currency::kCash, 1500, 8, 1};
inline constexpr EnergyPurchase kMainMenuEnergyForGold{Currency::kGold, 200, 9, 1};
inline constexpr EnergyPurchase kTopBarEnergyForCash{Currency::kCash, 1500, 8, 2};
inline constexpr EnergyPurchase kTopBarEnergyForGold{Currency::kGold, 200, 8, 2};

// Pays and adds the energy when the balance and the energy allow it; otherwise does nothing and
// gives false.
bool buyEnergy(ProgressStore& store, const EnergyPurchase& purchase);

// The confirmation of a purchase that went through: "+2 ENERGY FOR 1500 CASH".
std::string energyBoughtText(const EnergyPurchase& purchase);

}  // namespace longshot

// What the player has and holds: cash, gold, experience, energy and the rifles. Every change of
// "cash", "gold", "xp", "energy", "ingamesniper" and the rifles bought ("gun1".."gun9") goes
// through these verbs. Sums stop at the 32-bit limits instead of wrapping round.
#pragma once

#include <cstdint>

#include "platform/runtime/store.h"

namespace longshot {

enum class Currency { kCash, kGold };

std::int32_t balanceOf(const ProgressStore& store, Currency currency);
// Adds `amount` to the balance; gives the new balance.
std::int32_t earn(ProgressStore& store, Currency currency, std::int64_t amount);
// Takes `price` when the balance holds it; otherwise takes nothing and gives false.
bool spend(ProgressStore& store, Currency currency, std::int32_t price);

// Adds experience points to "xp"; the level follows on the screens that show it.
void earnExperience(ProgressStore& store, std::int64_t points);

std::int32_t energyOf(const ProgressStore& store);
// Adds `units` (above the usual maximum too); gives the new energy. "energyTime" stays.
std::int32_t addEnergy(ProgressStore& store, std::int64_t units);
// Takes `units` when there are that many; otherwise takes nothing and gives false.
// "energyTime" stays: only the refill and the spend key move it.
bool spendEnergy(ProgressStore& store, std::int32_t units);

// The rifle the missions use ("ingamesniper"); 0 before one is equipped.
int equippedRifle(const ProgressStore& store);
// Equips rifle 1..9; a number outside the rifle table equips nothing.
void equipRifle(ProgressStore& store, int rifle);
// Whether rifle 1..9 has been bought ("gun" and its number is 1).
bool ownsRifle(const ProgressStore& store, int rifle);
void ownRifle(ProgressStore& store, int rifle);

// Health a bullet of the equipped rifle takes from the character it hits; without a store or
// an equipped rifle, a bullet of the first rifle's.
float shotDamage(const ProgressStore* store);

}  // namespace longshot

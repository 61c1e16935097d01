// The player's balances, energy and rifles in the store.
#include "progress/player_state.h"

#include <string_view>

#include "progress/balance.h"
#include "progress/keys.h"
#include "progress/rifles.h"

namespace longshot {

namespace {

std::string_view keyOf(Currency currency) {
    // Anything but gold falls to cash, so a new currency needs its own case here or it would share
    // the cash balance.
    return currency == Currency::kGold ? keys::kGold : keys::kCash;
}

}  // namespace

std::int32_t balanceOf(const ProgressStore& store, Currency currency) {
    return store.readInt(keyOf(currency));
}

std::int32_t earn(ProgressStore& store, Currency currency, std::int64_t amount) {
    return addToBalance(store, keyOf(currency), amount);
}

bool spend(ProgressStore& store, Currency currency, std::int32_t price) {
    // A balance equal to the price is enough: 100 pays a price of 100 and leaves 0.
    if (balanceOf(store, currency) < price) return false;
    // Widened before the sign changes, because negating the lowest 32-bit value would overflow in
    // 32 bits.
    addToBalance(store, keyOf(currency), -static_cast<std::int64_t>(price));
    return true;
}

void earnExperience(ProgressStore& store, std::int64_t points) {
    addToBalance(store, keys::kXp, points);
}

std::int32_t energyOf(const ProgressStore& store) {
    return store.readInt(keys::kEnergy);
}

std::int32_t addEnergy(ProgressStore& store, std::int64_t units) {
    return addToBalance(store, keys::kEnergy, units);
}

bool spendEnergy(ProgressStore& store, std::int32_t units) {
    // A negative count is refused first, since subtracting it below would add energy.
    if (units < 0 || energyOf(store) < units) return false;
    addToBalance(store, keys::kEnergy, -static_cast<std::int64_t>(units));
    return true;
}

int equippedRifle(const ProgressStore& store) {
    return store.readInt(keys::kInGameSniper);
}

void equipRifle(ProgressStore& store, int rifle) {
    // The table lookup serves as the range check, so "ingamesniper" is never set from here to a
    // number without a row.
    if (rifleNumbered(rifle)) store.writeInt(keys::kInGameSniper, rifle);
}

bool ownsRifle(const ProgressStore& store, int rifle) {
    return store.readInt(keys::rifleBought(rifle)) == 1;
}

void ownRifle(ProgressStore& store, int rifle) {
    if (rifleNumbered(rifle)) store.writeInt(keys::rifleBought(rifle), 1);
}

float shotDamage(const ProgressStore* store) {
    // The store is tested before it is read. A stored 0 or a number beyond the table also ends as
    // null here.
    const Rifle* equipped = store ? rifleNumbered(equippedRifle(*store)) : nullptr;
    // Row 1 is part of the fixed table, so the fallback is never null and the result can be
    // dereferenced without a test.
    return (equipped ? equipped : rifleNumbered(1))->shotDamage;
}

}  // namespace longshot

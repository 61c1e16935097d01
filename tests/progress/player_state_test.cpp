// The player's verbs: a spend takes only what is there, energy spends leave the refill stamp,
// a rifle is equipped or bought only when the rifle table has it, and every rifle's bullet
// takes the same health.
#include "progress/player_state.h"

#include <gtest/gtest.h>

#include <limits>

#include "progress/keys.h"
#include "progress/rifles.h"

namespace longshot {
namespace {

// Checks the functions that change the player's gold, cash, energy, experience and rifles, all of
// which work directly on a ProgressStore. Each test, and each case of the spend test, builds its
// own store, so only the keys it writes are set. Results are checked through the returned value
// and by reading the store back, since a refused action must also leave the store as it was.
TEST(PlayerState, ASpendTakesThePriceOnlyWhenTheBalanceOrEnergyHoldsIt) {
    struct Case {
        std::int32_t held;
        std::int32_t price;
        bool taken;
        std::int32_t left;
    };
    // One short, 249 against 250, is refused whole and takes nothing; an exact match leaves 0, and
    // a price of 0 succeeds even with nothing held.
    for (const Case& c : {Case{300, 250, true, 50}, Case{250, 250, true, 0},
                          Case{249, 250, false, 249}, Case{0, 0, true, 0}}) {
        ProgressStore store;
        store.writeInt(keys::kGold, c.held);
        store.writeInt(keys::kEnergy, c.held);
        EXPECT_EQ(spend(store, Currency::kGold, c.price), c.taken) << c.held << " - " << c.price;
        EXPECT_EQ(balanceOf(store, Currency::kGold), c.left);
        EXPECT_EQ(spendEnergy(store, c.price), c.taken) << c.held << " - " << c.price;
        EXPECT_EQ(energyOf(store), c.left);
        EXPECT_EQ(balanceOf(store, Currency::kCash), 0) << "the other currency is untouched";
    }
}

TEST(PlayerState, EnergyChangesLeaveTheRefillStampAndANegativeSpendTakesNothing) {
    ProgressStore store;
    store.writeText(keys::kEnergyTime, "stamp");
    store.writeInt(keys::kEnergy, 10);
    EXPECT_EQ(addEnergy(store, 1), 11) << "above the usual maximum too";
    EXPECT_TRUE(spendEnergy(store, 2));
    // Subtracting -3 would raise the energy to 12, so a negative price is refused and 10 + 1 - 2 =
    // 9 remains.
    EXPECT_FALSE(spendEnergy(store, -3));
    EXPECT_EQ(energyOf(store), 9);
    EXPECT_EQ(store.readText(keys::kEnergyTime), "stamp");
}

TEST(PlayerState, EarningsStopAtTheLimit) {
    ProgressStore store;
    store.writeInt(keys::kCash, std::numeric_limits<std::int32_t>::max() - 10);
    // Only 10 of the 250 fit below the 32-bit limit, so the sum stops there instead of wrapping to
    // a negative balance.
    EXPECT_EQ(earn(store, Currency::kCash, 250), std::numeric_limits<std::int32_t>::max());
    earnExperience(store, 15);
    earnExperience(store, 15);
    EXPECT_EQ(store.readInt(keys::kXp), 30);
}

TEST(PlayerState, OnlyRiflesOfTheTableAreEquippedOrBought) {
    ProgressStore store;
    EXPECT_EQ(equippedRifle(store), 0);
    // 0 and -1 lie below the first rifle and 10 just past the last. Checking for the key shows
    // that a refusal writes nothing at all, not even a zero.
    for (int number : {0, 10, -1}) {
        equipRifle(store, number);
        ownRifle(store, number);
        EXPECT_FALSE(store.hasKey(keys::kInGameSniper)) << number;
        EXPECT_FALSE(store.hasKey(keys::rifleBought(number))) << number;
    }
    equipRifle(store, 9);
    EXPECT_EQ(store.readInt(keys::kInGameSniper), 9);
    EXPECT_FALSE(ownsRifle(store, 2));
    ownRifle(store, 2);
    EXPECT_EQ(store.readInt(keys::rifleBought(2)), 1);
    EXPECT_TRUE(ownsRifle(store, 2));
}

TEST(PlayerState, EveryRiflesBulletTakesAFullHealth) {
    ProgressStore store;
    EXPECT_FLOAT_EQ(shotDamage(nullptr), 100.0f);
    EXPECT_FLOAT_EQ(shotDamage(&store), 100.0f) << "nothing equipped yet";
    // Rifle numbers start at 1, so the loop includes kRifleCount.
    for (int number = 1; number <= kRifleCount; ++number) {
        equipRifle(store, number);
        EXPECT_FLOAT_EQ(shotDamage(&store), 100.0f) << "rifle " << number;
        EXPECT_EQ(rifleNumbered(number)->number, number);
    }
    // Numbers just outside the table give null, which callers have to check before using the
    // result.
    EXPECT_EQ(rifleNumbered(0), nullptr);
    EXPECT_EQ(rifleNumbered(kRifleCount + 1), nullptr);
}

}  // namespace
}  // namespace longshot

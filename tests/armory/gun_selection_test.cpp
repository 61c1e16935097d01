// The gun list through its buttons: the seven owned entries, buying an entry from index 7 on,
// a selection that reaches the mission only by the start button, and a stored selection that
// lies outside the list.
#include <gtest/gtest.h>

#include "armory/gun_selection.h"
#include "armory_fixture.h"
#include "armory_paths.h"
#include "platform/ui/label.h"

namespace longshot::testing {
namespace {

using namespace gun_list;

// Drives the gun list by its buttons and reads the outcome from the store, the labels and what is
// shown. Values the screen takes up on opening are stored before open(), while cash can be changed
// just before a tap on the buy button. The store outlives a scene change, which lets a test leave
// the list, come back and find its selection again.
class GunList : public ::testing::Test {
protected:
    // Looked up afresh on each call, because open() loads the scene again and a kept reference
    // would belong to the earlier one.
    GunSelection& screen() { return world_.component<GunSelection>(kScreen); }

    ArmoryWorld world_;
};

TEST_F(GunList, EveryStartOwnsTheFirstSevenEntriesAndShowsTheStoredOne) {
    world_.store(keys::kSelectedGun, 4);
    world_.open("Gunselection");
    // Stops the test here if the table is too short, before gunStats[4] is read below.
    ASSERT_GE(screen().gunStats.size(), 10u);
    for (int entry = 0; entry <= 6; ++entry) EXPECT_EQ(world_.stored(keys::gunEntry(entry)), 1);
    EXPECT_EQ(world_.stored(keys::gunEntry(7)), 0);
    EXPECT_EQ(screen().GunNumber, 4);
    EXPECT_TRUE(world_.shown(model(4)));
    EXPECT_FALSE(world_.shown(model(0)));
    EXPECT_EQ(world_.component<Label>(kName).text, screen().gunStats[4].GunName);
    EXPECT_TRUE(world_.shown(kStart));
    EXPECT_FALSE(world_.shown(kBuy));
    EXPECT_FALSE(world_.shown(kPrice));
}

TEST_F(GunList, AnEntryFromSevenOnIsBoughtWithCash) {
    world_.open("Gunselection");
    world_.tap(entry(7));
    const int price = screen().gunStats[7].GunPrice;
    // A price of zero would make the refusal below impossible to provoke, with price - 1 as a
    // negative wallet.
    ASSERT_GT(price, 0);
    EXPECT_EQ(world_.component<Label>(kPriceText).text, std::to_string(price));
    EXPECT_TRUE(world_.shown(kBuy));
    EXPECT_FALSE(world_.shown(kStart));
    EXPECT_EQ(world_.stored(keys::kSelectedGun), 0);  // not owned: not selected

    // One short of the price is the closest case that must be refused, and a refusal leaves both
    // the cash and the ownership as they were.
    world_.store(keys::kCash, price - 1);
    world_.tap(kBuy);
    EXPECT_TRUE(world_.shown(kNotEnough));
    EXPECT_EQ(world_.stored(keys::kCash), price - 1);
    EXPECT_EQ(world_.stored(keys::gunEntry(7)), 0);

    // The 10 left over shows that exactly the price was taken, and taken once.
    world_.store(keys::kCash, price + 10);
    world_.tap(kBuy);
    EXPECT_EQ(world_.stored(keys::kCash), 10);
    EXPECT_EQ(world_.stored(keys::gunEntry(7)), 1);
    EXPECT_TRUE(world_.shown(kStart));
    EXPECT_FALSE(world_.shown(kBuy));
    EXPECT_FALSE(world_.shown(kPrice));
    EXPECT_EQ(world_.stored(keys::kSelectedGun), 0);  // a purchase selects nothing
}

// The list marks what the player owns ("Gun" and the entry's index), the first seven for everyone,
// and the bar over it shows the wallet; a purchase is marked at once and confirmed.
TEST_F(GunList, TheListMarksTheOwnedEntriesAndTheBarShowsTheWallet) {
    world_.store(keys::kCash, 5200);
    world_.store(keys::kGold, 40);
    world_.open("Gunselection");
    const int entries = static_cast<int>(screen().gunStats.size());
    // The loop variable hides the function entry(), hence the full name gun_list::entry here.
    for (int entry = 0; entry < entries; ++entry)
        EXPECT_EQ(world_.shown(gun_list::entry(entry) + "/Owned"), entry <= 6) << entry;
    EXPECT_EQ(world_.component<Label>("Canvas/TopBar/Cash/Value").text, "5200");
    EXPECT_EQ(world_.component<Label>("Canvas/TopBar/Gold/Value").text, "40");
    world_.tap(gun_list::entry(7));
    world_.tap(kBuy);
    world_.frames(1);
    EXPECT_TRUE(world_.shown(gun_list::entry(7) + "/Owned"));
    EXPECT_FALSE(world_.shown(gun_list::entry(8) + "/Owned"));
    EXPECT_TRUE(world_.shown("Canvas/Notice"));
    EXPECT_EQ(world_.component<Label>("Canvas/Notice/Text").text,
              screen().gunStats[7].GunName + " BOUGHT");
    // From 5200 down to 200: entry 7 costs 5000, and the bar follows the purchase without the
    // scene being opened again.
    EXPECT_EQ(world_.component<Label>("Canvas/TopBar/Cash/Value").text, "200");
}

// Two keys are involved: a tap on an owned entry writes kSelectedGun at once, while kGunNum
// changes when the start button is pressed.
TEST_F(GunList, OnlyTheStartButtonTakesTheSelectionIntoTheMission) {
    world_.store(keys::kGunNum, 0);
    world_.open("Gunselection");
    world_.tap(entry(3));
    EXPECT_EQ(world_.stored(keys::kSelectedGun), 3);
    EXPECT_EQ(world_.stored(keys::kGunNum), 0);
    world_.tap(kBack);
    // The scene change is checked a frame after the tap.
    world_.frames(1);
    EXPECT_EQ(world_.harness().scene().name(), "UI_MainMenu");
    EXPECT_EQ(world_.stored(keys::kGunNum), 0);

    world_.open("Gunselection");
    // The selection was stored by the first visit, so the list opens on it though the player left
    // by the back button.
    EXPECT_EQ(screen().GunNumber, 3);
    world_.tap(kStart);
    world_.frames(1);
    EXPECT_EQ(world_.stored(keys::kGunNum), 3);
    EXPECT_EQ(world_.harness().scene().name(), "UI_MainMenu");
}

TEST_F(GunList, TheBackKeyClosesTheShortMoneyNoticeThenLeaves) {
    world_.open("Gunselection");
    world_.tap(entry(7));
    // Entry 7 has a positive price, so an empty wallet is sure to bring up the notice.
    world_.store(keys::kCash, 0);
    world_.tap(kBuy);
    ASSERT_TRUE(world_.shown(kNotEnough));
    // The same key press is used twice: the first closes the notice and stays in the scene, the
    // second leaves.
    auto back = [this] {
        world_.harness().input().pressKey(Key::Escape);
        world_.frames(30);  // the notice's closing transition
    };
    back();
    EXPECT_FALSE(world_.shown(kNotEnough));
    EXPECT_EQ(world_.harness().scene().name(), "Gunselection");
    back();
    EXPECT_EQ(world_.harness().scene().name(), "UI_MainMenu");
}

// Covers a negative index, 11 as the first past entry 10, and one far outside. The stored number
// is kept as it is, not reset to a valid entry.
TEST_F(GunList, AStoredSelectionOutsideTheListSelectsNothing) {
    for (int stored : {-1, 11, 400}) {
        SCOPED_TRACE(stored);
        world_.store(keys::kSelectedGun, stored);
        world_.open("Gunselection");
        EXPECT_EQ(world_.stored(keys::kSelectedGun), stored);
        for (int index = 0; index < static_cast<int>(screen().gunStats.size()); ++index)
            EXPECT_FALSE(world_.shown(model(index))) << index;
        // Called directly, since no button stands for such an index. It must change neither the
        // stored value nor GunNumber, which stays 0.
        screen().SelectGun(stored);
        EXPECT_EQ(world_.stored(keys::kSelectedGun), stored);
        EXPECT_EQ(screen().GunNumber, 0);
    }
}

}  // namespace
}  // namespace longshot::testing

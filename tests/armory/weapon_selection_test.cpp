// The rifle shop through its buttons: buying with cash and gold, the short-money messages and
// their countdown, the armed buy panel, the rifles that are not for sale, equipping, the
// markers, the strip's arrows and snap, and a purchase that outlives a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "armory/weapon_selection.h"
#include "armory_fixture.h"
#include "armory_paths.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "process_fields/main_menu_fields.h"
#include "support/held_scene_reads.h"

namespace longshot::testing {
namespace {

using namespace shop;

// Each test gets its own world with the armory scene already open. The helpers look their
// component up by path on every call instead of keeping a reference, so they still work after a
// test opens the scene again. The rifle on show lives in the static WeaponSelection::selectedGun,
// outside the fixture.
class RifleShop : public ::testing::Test {
protected:
    void SetUp() override { world_.open("armory"); }

    WeaponSelection& shop() { return world_.component<WeaponSelection>("Shop"); }
    ScrollBar& strip() { return world_.component<ScrollBar>(kScroll); }
    // Returns a copy of the text, so a value taken earlier does not follow later changes to the
    // label.
    std::string message() { return world_.component<Label>(kMessageText).text; }
    // Shows rifle `number` with the arrows.
    void showRifle(int number) {
        while (WeaponSelection::selectedGun < number) world_.tap(kNext);
        while (WeaponSelection::selectedGun > number) world_.tap(kPrevious);
        // The loops above end only when the taps bring selectedGun to `number`, so it must lie
        // between 1 and 9: NEXT on rifle 9 stays there. The half second lets the strip come to
        // rest before the check confirms that the selection held.
        world_.seconds(0.5);
        ASSERT_EQ(WeaponSelection::selectedGun, number);
    }
    // Opens the buy panel and presses one of its purchase buttons.
    void buy(const char* button) {
        // A refused purchase leaves the panel open, so a test may then tap a purchase button
        // directly instead of calling this again. A failed ASSERT here leaves only the helper; the
        // calling test runs on.
        world_.tap(kBuy);
        ASSERT_TRUE(world_.shown(kBuyPanel));
        world_.tap(button);
    }

    ArmoryWorld world_;
};

TEST_F(RifleShop, StartsOnRifleOneAndWritesTheScope) {
    EXPECT_EQ(WeaponSelection::selectedGun, 1);
    // Opening the shop is enough to write this key; no button has been pressed yet.
    EXPECT_EQ(world_.stored(keys::kInGameScope), 1);
    EXPECT_EQ(world_.component<Label>(kName).text, "XM-109");
    EXPECT_EQ(world_.component<Label>(kTier).text, "TIER 1");
    EXPECT_TRUE(world_.shown("Display/Rifles/Rifle1"));
    EXPECT_FALSE(world_.shown("Display/Rifles/Rifle2"));
    EXPECT_TRUE(world_.shown(kLocked));
}

TEST_F(RifleShop, TheRifleOnShowTurnsUnderADraggedFinger) {
    Object& rifles = world_.object("Display/Rifles");
    // Copied before the drag, because `rifles` is the live object and turns with it.
    const glm::vec3 facing = rifles.forward();
    world_.harness().input().drag({640, 300}, {-90, 0}, 3);  // a finger dragged to the left
    // One frame more than the queue holds, so the last queued movement has been handled before the
    // angle is read.
    world_.frames(world_.harness().input().framesQueued() + 1);
    // The arc cosine of the dot product gives the angle between the two directions without a sign,
    // so this checks how far the rifle turned, not which way.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(facing, rifles.forward()))), 90.0f, 1.0f);
}

TEST_F(RifleShop, CashEqualToThePriceBuysTheRifleAndLeavesNothing) {
    // Exactly the price of rifle 2, the boundary case: 4000 - 4000 leaves 0 and must still count
    // as enough.
    world_.store(keys::kCash, 4000);
    showRifle(2);
    buy(kBuyCash);
    EXPECT_EQ(world_.stored(keys::kCash), 0);
    EXPECT_EQ(world_.stored(keys::rifleBought(2)), 1);
    EXPECT_FALSE(world_.shown(kBuyPanel));
    EXPECT_TRUE(world_.shown("Canvas/Notice")) << "the purchase is confirmed";
    EXPECT_EQ(world_.component<Label>("Canvas/Notice/Text").text, "TAC-330 BOUGHT");
    // The top bar is read only after another frame, while the store and the notice are checked
    // right after the tap.
    world_.frames(1);
    EXPECT_EQ(world_.component<Label>("Canvas/TopBar/Cash/Value").text, "0");
    EXPECT_FALSE(world_.shown(lockOf(2)));
    EXPECT_TRUE(world_.shown(lockOf(3)));
    EXPECT_TRUE(world_.shown(kUnlocked));
    EXPECT_TRUE(world_.shown(kEquip));
    EXPECT_FALSE(world_.shown(kBuy));
    // The lock marker stays hidden, on other rifles and back on this one.
    showRifle(3);
    world_.tap(kPrevious);
    world_.seconds(0.5);
    EXPECT_FALSE(world_.shown(lockOf(2)));
}

TEST_F(RifleShop, ABoughtRifleIsNeverChargedAgain) {
    // More than twice the price: after the first purchase 9000 - 4000 = 5000 remains, so a second
    // charge would be affordable and would show as 1000.
    world_.store(keys::kCash, 9000);
    showRifle(2);
    buy(kBuyCash);
    ASSERT_EQ(world_.stored(keys::kCash), 5000);
    // The buy panel does not open for it, and the still-armed purchase does nothing.
    world_.frames(1);
    shop().BuyGunGenericButton();
    EXPECT_FALSE(world_.shown(kBuyPanel));
    // Confirms that the purchase is still armed. Without this, the two calls below could do
    // nothing merely because no purchase was armed.
    ASSERT_EQ(shop().index, 1);
    shop().BuyMainFunctionCash();
    shop().BuyMainFunctionGold();
    EXPECT_EQ(world_.stored(keys::kCash), 5000);
}

TEST_F(RifleShop, RifleOneCostsTwentyGold) {
    world_.store(keys::kGold, 19);
    buy(kBuyGold);
    EXPECT_EQ(world_.stored(keys::kGold), 19);
    EXPECT_EQ(world_.stored(keys::rifleBought(1)), 0);
    EXPECT_EQ(message(), "NOT ENOUGH GOLD!!!");
    // One gold more than the refused 19. The panel is still open after the refusal, so the button
    // is tapped without going through buy().
    world_.store(keys::kGold, 20);
    world_.tap(kBuyGold);
    EXPECT_EQ(world_.stored(keys::kGold), 0);
    EXPECT_EQ(world_.stored(keys::rifleBought(1)), 1);
}

TEST_F(RifleShop, EachShortMoneyMessageShowsForTwoSeconds) {
    struct Case {
        int rifle;
        const char* button;
        const char* text;
    };
    // With the same 999 cash, rifle 2 gets the short-cash message while rifles 1 and 3 get the
    // unlock message; rifle 3 can still be tried for gold.
    const Case cases[] = {{1, kBuyCash, "UNLOCKABLE IN VODIV UVOZUDU!!!"},
                          {2, kBuyCash, "Not Enough Cash!!!"},
                          {3, kBuyCash, "UNLOCKABLE IN VODIV UVOZUDU!!!"},
                          {3, kBuyGold, "NOT ENOUGH GOLD!!!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" for rifle ") + std::to_string(c.rifle));
        // Reopening starts each case without the previous case's panel or message. The balances
        // are written again afterwards.
        world_.open("armory");
        world_.store(keys::kCash, 999);
        world_.store(keys::kGold, 19);
        showRifle(c.rifle);
        buy(c.button);
        EXPECT_TRUE(world_.shown(kMessage));
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(world_.stored(keys::kCash), 999);
        EXPECT_EQ(world_.stored(keys::kGold), 19);
        EXPECT_EQ(world_.stored(keys::rifleBought(c.rifle)), 0);
        // The two waits bracket the two seconds: the message is still up at 1.8 and gone at 1.8 +
        // 0.3 = 2.1.
        world_.seconds(1.8);
        EXPECT_TRUE(world_.shown(kMessage));
        world_.seconds(0.3);
        EXPECT_FALSE(world_.shown(kMessage));
        // The countdown is back at its full length once the message goes, so the next message gets
        // its whole time.
        EXPECT_FLOAT_EQ(shop().timer, WeaponSelection::kShortMoneySeconds);
    }
}

TEST_F(RifleShop, PurchasesWaitForTheBuyPanel) {
    world_.store(keys::kCash, 50000);
    world_.store(keys::kGold, 5000);
    // Called directly, since the panel holding these buttons is closed. Both balances are ample,
    // so a lack of money cannot be what stops the purchase.
    shop().BuyMainFunctionCash();
    shop().BuyMainFunctionGold();
    EXPECT_EQ(world_.stored(keys::rifleBought(1)), 0);
    EXPECT_EQ(world_.stored(keys::kCash), 50000);
    EXPECT_EQ(world_.stored(keys::kGold), 5000);
}

TEST_F(RifleShop, RiflesFourToNineShowTheirPanelButAreNotForSale) {
    world_.store(keys::kCash, 50000);
    world_.store(keys::kGold, 5000);
    showRifle(4);
    world_.frames(1);
    EXPECT_TRUE(world_.shown(kComingSoon));
    EXPECT_TRUE(world_.shown("Display/Rifles/Rifle4"));
    EXPECT_EQ(world_.component<Label>(kName).text, "XM-200");  // the labels keep their text
    // 50000 cash and 5000 gold far exceed the 6000 and 50 shown on the panel, so the refusals do
    // not come from the balance. The panel stays open for the gold tap below.
    buy(kBuyCash);
    EXPECT_EQ(world_.component<Label>(kBuyName).text, "AMR-2");
    EXPECT_EQ(world_.component<Label>(kBuyCashPrice).text, "6000");
    EXPECT_EQ(world_.component<Label>(kBuyGoldPrice).text, "50");
    EXPECT_EQ(world_.component<Label>(kLevelText).text, "LEVEL 4 OR GREATER");
    world_.tap(kBuyGold);
    EXPECT_EQ(world_.stored(keys::rifleBought(4)), 0);
    EXPECT_EQ(world_.stored(keys::kCash), 50000);
    EXPECT_EQ(world_.stored(keys::kGold), 5000);
}

TEST_F(RifleShop, EquippingNeedsABoughtRifleAndTakesTheRifleIntoTheMission) {
    // Starting values that differ from the expected 2 and 0, so that both writes made by equipping
    // can be seen.
    world_.store(keys::kInGameSniper, 3);
    world_.store(keys::kGunNum, 4);
    showRifle(2);
    // Called directly while rifle 2 is not bought; the equipped rifle must stay 3.
    shop().NextButton();
    EXPECT_EQ(world_.stored(keys::kInGameSniper), 3);
    world_.store(keys::rifleBought(2), 1);
    // The key was written behind the shop's back; this frame lets it notice the purchase and offer
    // the equip button.
    world_.frames(1);
    world_.tap(kEquip);
    EXPECT_EQ(world_.stored(keys::kInGameSniper), 2);
    EXPECT_EQ(world_.stored(keys::kGunNum), 0);
    world_.frames(1);
    EXPECT_TRUE(world_.shown(kEquipped));
    EXPECT_FALSE(world_.shown(kUnlocked));
    EXPECT_FALSE(world_.shown(kEquip));
}

TEST_F(RifleShop, AnEquippedButUnboughtRifleOneStillShowsTheBuyButton) {
    // The markers hide the buy button for the equipped rifle 1; the lock refresh later in the
    // same frame shows it again, because the rifle is not bought.
    world_.store(keys::kInGameSniper, 1);
    world_.frames(1);
    EXPECT_TRUE(world_.shown(kEquipped));
    EXPECT_TRUE(world_.shown(kBuy));
    EXPECT_FALSE(world_.shown(kEquip));
}

TEST_F(RifleShop, TheStripSnapsBackAndRestsAtRifleThreeForTheComingRifles) {
    // Beyond the snap position: a single frame pulls the strip from 0.35 back to 0.222.
    strip().setValue(0.35f);
    world_.frames(1);
    EXPECT_FLOAT_EQ(strip().value(), 0.222f);
    strip().setValue(0.0f);
    showRifle(2);
    EXPECT_NEAR(strip().value(), 0.108f, 0.011f);
    // Rifle 2 is on show, so these seven taps end on rifle 9.
    for (int n = 3; n <= 9; ++n) world_.tap(kNext);
    world_.seconds(0.5);
    EXPECT_EQ(WeaponSelection::selectedGun, 9);
    const float resting = strip().value();
    EXPECT_LE(resting, WeaponSelection::kSnapPosition);
    world_.tap(kNext);  // past the last rifle: it stays
    world_.seconds(0.5);
    EXPECT_EQ(WeaponSelection::selectedGun, 9);
    EXPECT_FLOAT_EQ(strip().value(), resting);
    for (int n = 8; n >= 1; --n) world_.tap(kPrevious);
    world_.seconds(0.5);
    EXPECT_EQ(WeaponSelection::selectedGun, 1);
    EXPECT_FALSE(world_.shown(kPrevious));
}

TEST_F(RifleShop, AnArrowClosesTheBuyPanel) {
    world_.store(keys::kCash, 50000);
    world_.tap(kBuy);
    ASSERT_TRUE(world_.shown(kBuyPanel));
    // Calls the arrow's function itself while the panel is open, then checks that the panel
    // closed.
    shop().NextGunFunction();
    EXPECT_FALSE(world_.shown(kBuyPanel));
    // The armed purchase now acts on the rifle shown, with a fresh panel only.
    world_.frames(1);
    world_.tap(kBuy);
    EXPECT_EQ(world_.component<Label>(kBuyName).text, "TAC-330");
    world_.tap(kBuyCash);
    // The panel was first opened for rifle 1, so this shows that the purchase did not stay tied to
    // it.
    EXPECT_EQ(world_.stored(keys::rifleBought(1)), 0);
    EXPECT_EQ(world_.stored(keys::rifleBought(2)), 1);
}

TEST_F(RifleShop, TheBackButtonLoadsTheMainMenu) {
    HeldSceneReads reads;
    world_.harness().scenes().setBackgroundReader(reads.reader());
    // Any value but 0 would do; it makes the write of 0 by the back button visible.
    MainMenuFields::leveltoload = 5;
    world_.tap(kBack);
    EXPECT_EQ(MainMenuFields::leveltoload, 0);
    // The panel covers the shop while the main menu is read.
    EXPECT_TRUE(world_.shown("Canvas/LoadingPanel"));
    reads.releaseAll();
    // Loading needs frames to go on after the reads are released. The limit of 2000 makes a load
    // that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 2000 && world_.harness().scene().buildIndex() != 0; ++i) world_.frames(1);
    EXPECT_EQ(world_.harness().scene().buildIndex(), 0);
}

TEST_F(RifleShop, TheBackKeyClosesTheBuyPanelThenLeavesTheShop) {
    HeldSceneReads reads;
    world_.harness().scenes().setBackgroundReader(reads.reader());
    auto back = [this] {
        world_.harness().input().pressKey(Key::Escape);
        world_.frames(2);
    };
    MainMenuFields::leveltoload = 5;
    world_.tap(kBuy);
    ASSERT_TRUE(world_.shown(kBuyPanel));
    back();
    EXPECT_FALSE(world_.shown(kBuyPanel));
    // The first press is used up by closing the panel; only the second one asks for the main menu.
    EXPECT_EQ(MainMenuFields::leveltoload, 5) << "still in the shop";
    back();
    EXPECT_EQ(MainMenuFields::leveltoload, 0);
    EXPECT_TRUE(world_.shown("Canvas/LoadingPanel"));
    reads.releaseAll();
}

// A plain test without the fixture, because it needs two worlds one after the other on the same
// folder.
TEST(RifleShopStore, APurchaseOutlivesARestartOfTheGame) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "longshot-armory-restart-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real folder
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    {
        // The inner scope destroys the first world before the second opens the folder, which
        // stands for quitting the game.
        ArmoryWorld game(folder.string());
        game.open("armory");
        game.store(keys::kCash, 5000);
        game.tap(kNext);
        game.seconds(0.5);
        game.tap(kBuy);
        game.tap(kBuyCash);
        game.frames(1);
        game.tap(kEquip);
        game.frames(1);
    }
    {
        ArmoryWorld game(folder.string());
        // Read before any scene is opened, so these values come from what the first world saved:
        // 5000 - 4000 = 1000 cash.
        EXPECT_EQ(game.stored(keys::rifleBought(2)), 1);
        EXPECT_EQ(game.stored(keys::kCash), 1000);
        EXPECT_EQ(game.stored(keys::kInGameSniper), 2);
        game.open("armory");
        // The shop opens on rifle 1 even though rifle 2 is equipped, so one step is needed to
        // reach it.
        game.tap(kNext);
        game.seconds(0.5);
        EXPECT_TRUE(game.shown(kEquipped));
        EXPECT_FALSE(game.shown(lockOf(2)));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace longshot::testing

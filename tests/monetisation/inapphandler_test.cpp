// The shop: its tabs, its products with and without a purchase service, and the payouts.
#include <gtest/gtest.h>

#include "monetisation/iap.h"
#include "monetisation/inapphandler.h"
#include "monetisation/shop_product.h"
#include "monetisation_fixture.h"
#include "progress/keys.h"

namespace longshot {
namespace {

// Drives the shop scene through its own components and checks the stored balances, the labels and
// the tab objects. The balances of 300 cash and 20 gold are written before the scene loads, so the
// shop starts from them. A purchase goes from a pack's ShopProduct to the world's PurchaseService,
// whose completion callback pays into the store. Tests that need to choose the moment of
// completion put their own service in the world and call the kept callback themselves.
struct Shop : ::testing::Test {
    explicit Shop(bool testPurchases = false) : harness(options(testPurchases)) {
        harness.store().writeInt(keys::kCash, 300);
        harness.store().writeInt(keys::kGold, 20);
        EXPECT_TRUE(harness.loadScene(SceneId::byIndex(0)));
        harness.frames(1);
    }
    static HarnessOptions options(bool testPurchases) {
        HarnessOptions setup = monetisationFixture();
        setup.testPurchases = testPurchases;
        return setup;
    }
    // The path must name an object of the loaded scene, since the result is dereferenced directly.
    Object& find(const std::string& path) { return *harness.scene().find("Canvas/Shop/" + path); }
    IAP& iap() { return *find("").get<IAP>(); }
    std::string text(const std::string& path) { return find(path).get<Label>()->text; }
    void buy(const char* list) {
        find(std::string(list) + "/Pack").get<ShopProduct>()->Buy();
        harness.frames(1);
    }
    // Which of the tab objects are shown, in a fixed order.
    std::string tabs() {
        std::string shown;
        for (const char* path : {"CashList", "CashOn", "CashOff", "GoldList", "GoldOn", "GoldOff"})
            shown += find(path).shownSelf() ? '1' : '0';
        return shown;
    }
    int stored(std::string_view key) { return harness.store().readInt(key); }

    Harness harness;
};

TEST_F(Shop, PaymentsAddToTheBalancesAndTheLabelsFollow) {
    EXPECT_EQ(text("Cash"), "300");
    EXPECT_EQ(text("Gold"), "20");
    iap().GiveCash(0);
    EXPECT_EQ(stored(keys::kCash), 300);
    iap().GiveCash(700);
    iap().GiveGold(5);
    // The labels are read only after a frame has run.
    harness.frames(1);
    EXPECT_EQ(stored(keys::kCash), 1000);
    EXPECT_EQ(stored(keys::kGold), 25);
    EXPECT_EQ(text("Cash"), "1000");
    EXPECT_EQ(text("Gold"), "25");
}

TEST_F(Shop, TheTabsShowOneListEachAndPressingTwiceChangesNothing) {
    auto& tabsHandler = *find("").get<Inapphandler>();
    tabsHandler.BuyGoldButton();
    // Read in the order of the loop in tabs(): the cash list and CashOn are hidden, CashOff,
    // GoldList and GoldOn are shown, and GoldOff is hidden.
    EXPECT_EQ(tabs(), "001110");
    tabsHandler.BuyCashButton();
    EXPECT_EQ(tabs(), "110001");
    tabsHandler.BuyCashButton();
    EXPECT_EQ(tabs(), "110001");
}

TEST_F(Shop, WithoutAPurchaseServiceTheShopSaysSoAndNothingIsPaid) {
    EXPECT_TRUE(find("Notice").shown());
    EXPECT_EQ(text("Notice"), "Purchases are unavailable on this device.");
    EXPECT_EQ(text("CashList/Pack/Amount"), "5000 CASH");
    EXPECT_EQ(text("CashList/Pack/Price"), "$1.99");
    buy("CashList");
    EXPECT_EQ(stored(keys::kCash), 300);
    EXPECT_TRUE(harness.purchases().completed().empty());
}

struct ShopWithTestPurchases : Shop {
    ShopWithTestPurchases() : Shop(true) {}
};

TEST_F(ShopWithTestPurchases, ACompletedPurchasePaysItsProduct) {
    EXPECT_FALSE(find("Notice").shown());
    buy("CashList");
    buy("GoldList");
    // The 300 at the start plus the pack's 5000; gold likewise goes from 20 to 120.
    EXPECT_EQ(stored(keys::kCash), 5300);
    EXPECT_EQ(stored(keys::kGold), 120);
    EXPECT_EQ(harness.purchases().completed(),
              (std::vector<std::string>{"cash_pack", "gold_pack"}));
}

// A store that completes a purchase only when told to, as a real one does after the payment.
struct LaterPurchases : PurchaseService {
    void purchase(std::string_view, Completed completed) override {
        // Kept, not called, so nothing is paid until the test calls it. A second purchase would
        // replace the first, so a test holds one at a time.
        pending = std::move(completed);
    }
    Completed pending;
};

TEST_F(Shop, APurchaseCompletedAfterTheShopHasGoneIsStillPaid) {
    LaterPurchases later;
    harness.world().provide<PurchaseService>(later);
    buy("CashList");
    // Loading the scene again replaces the shop that began the purchase, so the callback has to
    // pay without it.
    ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
    later.pending("cash_pack");
    EXPECT_EQ(stored(keys::kCash), 5300);
}

TEST_F(Shop, ACompletedPurchaseIsSavedTheMomentItIsPaid) {
    for (const bool shopGone : {false, true}) {
        SCOPED_TRACE(shopGone ? "the shop has gone" : "in the shop");
        LaterPurchases later;
        harness.world().provide<PurchaseService>(later);
        // Read anew on each pass, because the first pass has already paid: gold goes 20, 120, 220.
        const int before = stored(keys::kGold);
        buy("GoldList");
        if (shopGone) {
            ASSERT_TRUE(harness.loadScene(SceneId::byIndex(0)));
            harness.frames(1);
        }
        // No frame runs between the payment and the check. A second store opened on the same
        // folder sees only what has reached the disk, not what the harness's store holds in
        // memory.
        later.pending("gold_pack");
        // Before this frame ends: what another start of the game would read now.
        EXPECT_EQ(ProgressStore(harness.dataFolder()).readInt(keys::kGold), before + 100);
    }
}

}  // namespace
}  // namespace longshot

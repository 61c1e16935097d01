// The game's timed-reward and shop panels: the wheel picture paints exactly the sectors the wheel
// decides by, the shop offers what the product file lists, and the panels work through taps: the
// free spin off while it cannot spin, a purchase confirmed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game_classes.h"
#include "monetisation/house_advert_card.h"
#include "monetisation/iap.h"
#include "monetisation/shop_product.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/keys.h"
#include "rewards/daily_bonus.h"
#include "rewards/spinning_reward_system.h"
#include "rewards/wheel_of_fortune.h"
#include "rewards/wheel_sectors.h"

namespace longshot {
namespace {

// Checks the timed-reward and shop panels of full game scenes against the data they are built
// from, the wheel's sector table and the product file, and then works them as a player would. The
// RewardsScene fixture loads its scene in the constructor, so a test begins with the panels ready.
// Most steps go through tap(), which waits half a second for pop-ups, and the results are read
// from labels, visibility and the store. The main menu test at the end uses a harness of its own.
constexpr const char* kWheel = "Canvas/Main/WheelOfFortune/Panel/Box/Wheel";
constexpr const char* kShop = "Canvas/Main/Shop/Panel/Box";

struct RewardsScene : ::testing::Test {
    // gtest runs this before it builds the first fixture, so the classes are known when the
    // constructor loads the scene.
    static void SetUpTestSuite() { registerGameClasses(classRegistry()); }
    explicit RewardsScene(bool testPurchases = false) : harness(options(testPurchases)) {
        // EXPECT is used because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(harness.loadScene(SceneId::byName("timed_rewards")));
        harness.frames(2);
    }
    static HarnessOptions options(bool testPurchases) {
        HarnessOptions setup;
        // Off by default; only the purchase test's fixture turns it on.
        setup.testPurchases = testPurchases;
        return setup;
    }
    Object& find(const std::string& path) {
        Object* found = harness.scene().find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    void tap(const std::string& path) {
        ASSERT_EQ(harness.gestures().tap(path), "") << path;
        harness.seconds(0.5);  // pop-ups finish opening
    }
    int stored(std::string_view key) { return harness.store().readInt(key); }

    Harness harness;
};

TEST_F(RewardsScene, TheWheelPaintsExactlyTheSectorsItDecidesBy) {
    const std::span<const WheelSector> sectors = wheelSectors();
    for (std::size_t n = 0; n < sectors.size(); ++n) {
        // The painted sectors are named from 1, while the table is indexed from 0.
        const std::string name = "/Sector" + std::to_string(n + 1);
        const Object& paint = find(kWheel + name);
        const Image& image = *paint.get<Image>();
        EXPECT_EQ(image.sprite, "circle") << name;
        EXPECT_EQ(image.fillMethod, FillMethod::Radial) << name;
        // The fill runs clockwise from the disc's twelve o'clock, which its turn (counter-
        // clockwise) carries back to the sector's first angle.
        const float start = std::fmod(360.0f - paint.localEulerAngles().z, 360.0f);
        // For example, a turn of 315 puts the start at 360 - 315 = 45, and a fill of 0.125 adds 45
        // degrees, so the end is 90. With no turn at all, fmod brings 360 back to 0.
        const float end = start + image.fillAmount() * 360.0f;
        EXPECT_NEAR(start, sectors[n].from, 0.01f) << name;
        // The table's end may lie beyond 360, where the painted disc stops, so it is cut there
        // before comparing.
        EXPECT_NEAR(end, std::min(sectors[n].to, 360.0f), 0.01f) << name;
    }
    // Fails if a ninth sector is painted. The name is fixed, so a longer sector table means
    // changing this line as well.
    EXPECT_EQ(harness.scene().find(kWheel + std::string("/Sector9")), nullptr);
}

TEST_F(RewardsScene, TheShopOffersEveryProductOfTheProductFile) {
    std::ifstream file(std::string(LONGSHOT_CONTENT_DIR) + "/shop/products.json");
    const nlohmann::json products = nlohmann::json::parse(file)["products"];
    tap("Canvas/Main/Rewards/Store");
    tap(std::string(kShop) + "/GoldTab");  // both lists have been on screen
    int cashRow = 0, goldRow = 0;
    for (const nlohmann::json& product : products) {
        const bool gold = product["currency"] == "gold";
        // Rows are numbered separately for each currency in the order of the file: gold, cash,
        // gold become GoldList/Product0, CashList/Product0 and GoldList/Product1. Reordering the
        // file therefore reorders the shop.
        const std::string row = std::string(kShop) +
                                (gold ? "/GoldList/Product" : "/CashList/Product") +
                                std::to_string(gold ? goldRow++ : cashRow++);
        const ShopProduct& offered = *find(row).get<ShopProduct>();
        EXPECT_EQ(offered.productId, product["id"]);
        EXPECT_EQ(offered.amount, product["amount"]);
        EXPECT_EQ(offered.gold, gold);
        EXPECT_EQ(offered.price, product["price"]);
        EXPECT_EQ(find(row + "/Price").get<Label>()->text, product["price"]);
        EXPECT_EQ(find(row + "/Amount").get<Label>()->text, packText(offered.amount, gold));
    }
    // After the loop each counter equals the number of products in its list, which is also the
    // index one past the last row. Nothing may be there, so the shop shows no row that the file
    // does not list.
    EXPECT_EQ(
        harness.scene().find(std::string(kShop) + "/CashList/Product" + std::to_string(cashRow)),
        nullptr);
    EXPECT_EQ(
        harness.scene().find(std::string(kShop) + "/GoldList/Product" + std::to_string(goldRow)),
        nullptr);
}

TEST_F(RewardsScene, TheDailyBonusIsClaimedThroughItsButtons) {
    tap("Canvas/Main/Rewards/DailyBonus");
    // Taps the real button instead of calling the claim method, so the button's connection to the
    // bonus is tested too.
    tap("Canvas/Main/DailyBonus/Panel/Box/Claim");
    EXPECT_EQ(stored(keys::kCash), 1000);
    EXPECT_EQ(find("Canvas/Main/DailyBonus/Reward/Box/Title").get<Label>()->text, "STARTER PACK");
    EXPECT_TRUE(find("Canvas/Main/DailyBonus/Panel/Box/Step0/Check").shown());
    tap("Canvas/Main/DailyBonus/Reward/Box/Ok");
    EXPECT_FALSE(find("Canvas/Main/DailyBonus/Reward").shown());
}

TEST_F(RewardsScene, TheFreeSpinTurnsTheWheelToAStopAndShowsThePrize) {
    tap("Canvas/Main/WheelOfFortune/Badge");
    // The angle of 143.25 and the one-second timer are set by hand so that the spin stops at a
    // known place and time, which lets the prize be checked as exactly 15 gold.
    find(kWheel).setLocalEulerAngles({0.0f, 0.0f, 180.0f - 36.75f});
    find(kWheel).get<SpinningRewardSystem>()->timer = 1.0f;
    // Looks the button up on each call, so it gives the state at that moment and not the one from
    // before the spin.
    const auto freeSpinOn = [&] {
        return find("Canvas/Main/WheelOfFortune/Panel/Box/FreeSpin").get<Button>()->interactable;
    };
    EXPECT_TRUE(freeSpinOn());
    tap("Canvas/Main/WheelOfFortune/Panel/Box/FreeSpin");
    // tap() has let only half a second pass, less than the one-second timer, so the wheel is still
    // turning.
    EXPECT_FALSE(freeSpinOn()) << "off while the wheel turns";
    // Brings the time since the tap to two seconds, enough for the wheel to stop and the prize to
    // open.
    harness.seconds(1.5);
    EXPECT_FALSE(freeSpinOn()) << "off through the eleven hours' wait";
    EXPECT_EQ(stored(keys::kGold), 15);
    EXPECT_TRUE(find("Canvas/Main/WheelOfFortune/Panel/Prize").shown());
    EXPECT_EQ(find("Canvas/Main/WheelOfFortune/Panel/Prize/Box/Text").get<Label>()->text,
              "15 GOLD");
}

TEST_F(RewardsScene, TheShopTabsSwapTheLists) {
    tap("Canvas/Main/Rewards/Store");
    EXPECT_TRUE(find(std::string(kShop) + "/CashList").shown());
    // The cash list is the one shown when the shop opens; choosing the other tab must also hide
    // it, so that the two never overlap.
    tap(std::string(kShop) + "/GoldTab");
    EXPECT_TRUE(find(std::string(kShop) + "/GoldList").shown());
    EXPECT_FALSE(find(std::string(kShop) + "/CashList").shown());
}

struct RewardsSceneWithTestPurchases : RewardsScene {
    RewardsSceneWithTestPurchases() : RewardsScene(true) {}
};

TEST_F(RewardsSceneWithTestPurchases, BuyingAProductPaysItsAmount) {
    tap("Canvas/Main/Rewards/Store");
    // With test purchases on, the shop opens without its notice.
    EXPECT_FALSE(find(std::string(kShop) + "/Notice").shown());
    tap(std::string(kShop) + "/CashList/Product0/Buy");
    const int amount = find(std::string(kShop) + "/CashList/Product0").get<ShopProduct>()->amount;
    // The store starts with no cash, so the balance after one purchase is the product's amount.
    EXPECT_EQ(stored(keys::kCash), amount);
    EXPECT_TRUE(find(std::string(kShop) + "/Paid").shown()) << "the purchase is confirmed";
    EXPECT_EQ(find(std::string(kShop) + "/Paid/Text").get<Label>()->text,
              std::string("+").append(std::to_string(amount)).append(" CASH"));
}

TEST_F(RewardsScene, ARewardedAdvertShowsTheHouseCardUntilItIsClosed) {
    // The fixture does not install the card, so this test connects it to the harness's adverts
    // before the first advert is asked for.
    installHouseAdvertCard(harness.world(), harness.adverts(), harness.scenes().templates());
    tap("Canvas/Main/WatchAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 11);  // paid at once, as the advert starts
    ASSERT_NE(harness.scene().find("HouseAdvert"), nullptr);
    // The tap must still reach the button, so the unchanged energy shows that no second advert was
    // granted, not that the press was blocked.
    tap("Canvas/Main/WatchAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 11);  // nothing more while the card shows
    harness.seconds(5);
    tap("HouseAdvert/Close");
    harness.frames(1);
    EXPECT_EQ(harness.scene().find("HouseAdvert"), nullptr);
    tap("Canvas/Main/WatchAdvert");
    EXPECT_EQ(stored(keys::kEnergy), 11);  // not ready again until the cooldown has passed
}

TEST(MainMenuRewards, TheMainMenuHoldsTheRewardPanelsAndTheirButtons) {
    // This test has no fixture, because RewardsScene would load the other scene, so it registers
    // the classes itself.
    registerGameClasses(classRegistry());
    Harness harness;
    ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
    harness.frames(2);
    const Scene& scene = harness.scene();
    for (const char* path : {"Canvas/Main/Rewards/DailyBonus", "Canvas/Main/Rewards/Store",
                             "Canvas/Main/WheelOfFortune/Badge"})
        EXPECT_NE(scene.find(path), nullptr) << path;
    // Finding the object is not enough: each panel must also carry the component that runs it.
    EXPECT_NE(scene.find("Canvas/Main/DailyBonus")->get<DailyBonus>(), nullptr);
    EXPECT_NE(scene.find("Canvas/Main/WheelOfFortune")->get<WheelOfFortune>(), nullptr);
    EXPECT_NE(scene.find("Canvas/Main/Shop")->get<IAP>(), nullptr);
    // On a new store the first spin is free at once, so the badge shows the invitation instead of
    // a remaining time.
    EXPECT_EQ(scene.find("Canvas/Main/WheelOfFortune/Badge/Countdown")->get<Label>()->text,
              "SPIN NOW !!!");
}

}  // namespace
}  // namespace longshot

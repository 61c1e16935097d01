// The advert operations of the game and what each pays, row by row: with the advertising
// stand-in present and ready, present but not ready (it paces itself after a rewarded advert),
// and absent. A rewarded payout is written as the advert starts, so closing it early changes
// nothing.
#include <gtest/gtest.h>

#include <functional>

#include "app/game_classes.h"
#include "frontend/main_menu.h"
#include "mission/general.h"
#include "platform/harness/harness.h"
#include "platform/scene/class_registry.h"
#include "platform/ui/operation_binding.h"
#include "progress/energy_manager.h"
#include "progress/keys.h"

namespace longshot {
namespace {

using Request = LocalAdvertising::Request;

// The order of these values matters: rowName turns one into an index into its list of service
// names, so a value added or moved here needs the same change there.
enum class Service { Ready, NotReady, Absent };

// One operation and what it is expected to do. The payouts are changes in the stored balances, not
// totals, and hold only where the advert is shown.
struct AdvertRow {
    const char* operation;
    // Looks its object up when called, not when the table is built, because each test loads a
    // scene into a harness of its own.
    std::function<void(Harness&)> call;
    // What a ready advert pays: cash, gold, energy.
    int cash, gold, energy;
    std::vector<Request> requests;  // what the ready stand-in is asked for
};

// The parameter is an index into rows() paired with the state of the advertising service.
class AdvertTable : public ::testing::TestWithParam<std::tuple<int, Service>> {
protected:
    // Runs once before the suite's first test, so the classes are registered before a test loads
    // its scene.
    static void SetUpTestSuite() { registerGameClasses(classRegistry()); }
};

// Needs a loaded scene holding GameController with a General on it; the result is dereferenced
// unchecked.
General& general(Harness& h) {
    return *h.scene().find("GameController")->get<General>();
}

MainMenu& menu(Harness& h) {
    return *h.scene().find("Menu")->get<MainMenu>();
}

// Mission 7 is won and paid (250 cash, 100 gold); the doubled reward pays twice that on top.
void winMissionSeven(Harness& h) {
    // The mission number has to be stored before CompleteFunction, which pays for the current
    // mission.
    h.store().writeInt(keys::kCurrentMission, 7);
    general(h).CompleteFunction();
}

// Built on the first call and kept, so the parameter range, the test names and the tests all index
// the same rows. A row may ask for a rewarded advert and still pay nothing, as
// MainMenu.RewardedVideoAd does.
const std::vector<AdvertRow>& rows() {
    static const std::vector<AdvertRow> table = {
        {"General.ShowAds",
         [](Harness& h) { general(h).ShowAds(); },
         0,
         0,
         0,
         {Request::Banner, Request::Interstitial}},
        {"General.DoubleReward",
         [](Harness& h) { general(h).DoubleReward(); },
         500,
         200,
         0,
         {Request::Rewarded}},
        {"MainMenu.ShowAds",
         [](Harness& h) { menu(h).ShowAds(); },
         0,
         0,
         0,
         {Request::Banner, Request::Interstitial}},
        {"MainMenu.RewardedVideoAd",
         [](Harness& h) { menu(h).RewardedVideoAd(); },
         0,
         0,
         0,
         {Request::Rewarded}},
        {"MainMenu.DoubleClaimRewardFunction",
         [](Harness& h) { menu(h).DoubleClaimRewardFunction(); },
         500,
         5,
         0,
         {Request::Rewarded}},
        {"MainMenu.AddGoldEnergy",
         [](Harness& h) { menu(h).AddGoldEnergy(); },
         0,
         5,
         0,
         {Request::Rewarded}},
        {"MainMenu.AddCashEnergy",
         [](Harness& h) { menu(h).AddCashEnergy(); },
         5,
         0,
         0,
         {Request::Rewarded}},
        {"EnergyManager.AddRewardEnergy",
         [](Harness& h) { h.scene().find("Energy")->get<EnergyManager>()->AddRewardEnergy(); },
         0,
         0,
         1,
         {Request::Rewarded}},
    };
    return table;
}

TEST_P(AdvertTable, EachRowPaysOnlyWithAReadyAdvert) {
    const AdvertRow& row = rows()[std::get<0>(GetParam())];
    const Service service = std::get<1>(GetParam());
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    // Only Absent takes the service away; NotReady keeps it and uses up its readiness further
    // down.
    setup.adverts = service != Service::Absent;
    Harness h(setup);
    ASSERT_TRUE(h.loadScene(SceneId::byName("advert_rows")));
    h.frames(1);
    h.store().writeInt(keys::kEnergy, 5);
    winMissionSeven(h);
    // A rewarded advert just watched: the stand-in wants its cooldown before the next one.
    if (service == Service::NotReady) h.adverts().showRewarded();
    // Read after the win and any earlier advert, so the mission's own 250 cash and 100 gold stay
    // out of the differences. DoubleReward must then add 500 and 200 by itself.
    const int cash = h.store().readInt(keys::kCash);
    const int gold = h.store().readInt(keys::kGold);
    const int energy = h.store().readInt(keys::kEnergy);
    // Marks where the request log stands, since the NotReady case has already put a rewarded
    // request in it.
    const std::size_t before = h.adverts().requests().size();

    row.call(h);

    const bool rewarded = row.requests == std::vector<Request>{Request::Rewarded};
    // Not being ready holds back rewarded rows only. With NotReady, General.ShowAds still has to
    // ask for its banner and interstitial, while General.DoubleReward has to pay 0 and ask for
    // nothing. With Absent, both expect nothing.
    const bool pays = service == Service::Ready || (service == Service::NotReady && !rewarded);
    EXPECT_EQ(h.store().readInt(keys::kCash) - cash, pays ? row.cash : 0) << row.operation;
    EXPECT_EQ(h.store().readInt(keys::kGold) - gold, pays ? row.gold : 0) << row.operation;
    EXPECT_EQ(h.store().readInt(keys::kEnergy) - energy, pays ? row.energy : 0) << row.operation;
    // Only the requests made by the row's own call, taken from the mark onwards.
    const std::vector<Request> asked(h.adverts().requests().begin() + before,
                                     h.adverts().requests().end());
    EXPECT_EQ(asked, pays ? row.requests : std::vector<Request>{}) << row.operation;
}

// GoogleTest allows only letters, digits and underscores in these names, so the dot goes:
// "General.ShowAds" with Ready becomes "GeneralShowAds_Ready".
std::string rowName(const ::testing::TestParamInfo<std::tuple<int, Service>>& info) {
    constexpr const char* kServices[] = {"Ready", "NotReady", "Absent"};
    std::string name = rows()[std::get<0>(info.param)].operation;
    std::erase(name, '.');
    return name + "_" + kServices[static_cast<int>(std::get<1>(info.param))];
}

// Every row meets every service state: 8 rows by 3 states give 24 tests, and a new row joins in
// without a change here.
INSTANTIATE_TEST_SUITE_P(Rows, AdvertTable,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(rows().size())),
                                            ::testing::Values(Service::Ready, Service::NotReady,
                                                              Service::Absent)),
                         rowName);

// The hooks the table lists as showing no advert and paying nothing are there for a scene to
// bind, and do nothing when called.
TEST(AdvertTableSilentHooks, AreBoundAndShowNoAdvertAndPayNothing) {
    // This test stands outside the AdvertTable fixture, so it registers the classes itself and can
    // run alone.
    registerGameClasses(classRegistry());
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    Harness h(setup);
    ASSERT_TRUE(h.loadScene(SceneId::byName("advert_rows")));
    h.frames(1);
    const struct {
        const char* object;
        const char* className;
        const char* operation;
    } hooks[] = {{"TopBar", "TopBar", "RewardedVideoAd"},
                 {"TopBar", "TopBar", "CloseRewardPanel"},
                 {"Menu", "MainMenu", "CloseRewardPanel"},
                 {"Menu", "MainMenu", "AdsInitilization"},
                 {"GameController", "General", "AdFunction"},
                 {"GunList", "GunSelection", "CallInterStitial"}};
    const int cash = h.store().readInt(keys::kCash), gold = h.store().readInt(keys::kGold);
    for (const auto& hook : hooks) {
        // The class is known only by its name here, so the object's components are searched for it
        // rather than asked by type.
        Component* target = nullptr;
        for (const std::unique_ptr<Component>& c : h.scene().find(hook.object)->components())
            if (c->className() == hook.className) target = c.get();
        ASSERT_NE(target, nullptr) << hook.className;
        // Found by name in the registry and called through a binding, so the hook's registration
        // is tested along with its body.
        const OperationInfo* operation =
            findOperation(classRegistry(), hook.className, hook.operation);
        ASSERT_NE(operation, nullptr) << hook.className << "." << hook.operation;
        // The call must report success; otherwise a binding that never ran would pass as a hook
        // that does nothing.
        EXPECT_TRUE((OperationBinding{target, hook.operation, nullptr, operation}.invoke()))
            << hook.operation;
    }
    // Checked once after the loop, so a request or payment by any of the hooks shows up here.
    EXPECT_TRUE(h.adverts().requests().empty());
    EXPECT_EQ(h.store().readInt(keys::kCash), cash);
    EXPECT_EQ(h.store().readInt(keys::kGold), gold);
}

TEST(AdvertTableRemoveAds, BoughtRemovalShowsNoInterstitialAndHidesTheBanner) {
    registerGameClasses(classRegistry());
    HarnessOptions setup;
    setup.contentFolder = std::string(LONGSHOT_TEST_DATA_DIR) + "/content";
    Harness h(setup);
    ASSERT_TRUE(h.loadScene(SceneId::byName("advert_rows")));
    // Stored after the scene has loaded and with no frame run since, so the calls below have to
    // heed the purchase themselves.
    h.store().writeInt(keys::kRemoveAds, 1);
    general(h).ShowAds();
    menu(h).ShowAds();
    // Each of the two ShowAds calls asks for the banner and then hides it, giving two pairs. The
    // exact comparison also rules out an interstitial.
    EXPECT_EQ(h.adverts().requests(), (std::vector<Request>{Request::Banner, Request::HideBanner,
                                                            Request::Banner, Request::HideBanner}));
    EXPECT_FALSE(h.adverts().bannerShown());
}

}  // namespace
}  // namespace longshot

// The main menu's gift, energy, advert, link and quit buttons, and its class table.
#include <string>

#include "frontend/main_menu.h"
#include "frontend/purchases.h"
#include "platform/runtime/runtime.h"
#include "progress/adverts.h"
#include "progress/keys.h"
#include "progress/player_state.h"

namespace longshot {

namespace {

// The plain claim's notice spells out 500 and 5 in its own text, so a change to either amount has
// to be made there too.
constexpr std::int32_t kWelcomeCash = 500;
constexpr std::int32_t kWelcomeGold = 5;
constexpr std::int32_t kAdvertBonus = 5;
constexpr const char* kWelcomeGiftTitle = "WELCOME GIFT";
constexpr const char* kRateLink = "rate";
constexpr const char* kMoreGamesLink = "moreGames";

// The advertising service when a rewarded advert is ready to be shown, else null.
AdvertisingService* readyRewardedAdvert(const World& world) {
    // Null stands both for no service and for no advert ready, so callers need only one test
    // before they show or pay anything.
    AdvertisingService* adverts = advertisingOf(world);
    return adverts && adverts->isRewardedReady() ? adverts : nullptr;
}

}  // namespace

// Ends both ways of claiming. The picture and texts are filled in before the reward panel is
// shown, and the welcome panel is then hidden, which takes the offer off the screen.
void MainMenu::showWelcomeGiftNotice(const std::string& text) {
    if (rewardImg) rewardImg->sprite = welcomeRewardImage;
    setText(rewardtext, text);
    setText(rewardTitle, kWelcomeGiftTitle);
    if (rewardPanel) rewardPanel->show();
    if (welcomePanel) welcomePanel->hide();
}

void MainMenu::claimRewardFunction() {
    ProgressStore* progressStore = progressStoreOf(world());
    if (!progressStore) return;
    // Added to the balances, not put in their place: a player who played before claiming keeps
    // what the missions paid.
    earn(*progressStore, Currency::kCash, kWelcomeCash);
    earn(*progressStore, Currency::kGold, kWelcomeGold);
    // Marks the gift as claimed, after both payments are made. DoubleClaimRewardFunction writes
    // the same mark.
    progressStore->writeInt(keys::kInit, 1);
    showWelcomeGiftNotice("500 CASH, 5 GOLD");
}

void MainMenu::DoubleClaimRewardFunction() {
    AdvertisingService* adverts = readyRewardedAdvert(world());
    ProgressStore* progressStore = progressStoreOf(world());
    // Both are checked before the advert is shown: none is played that could not be paid for, and
    // nothing is paid without one.
    if (!adverts || !progressStore) return;
    adverts->showRewarded();
    // Paid at once: the advert service reports nothing back when the advert ends.
    const std::int32_t newCash = earn(*progressStore, Currency::kCash, kWelcomeCash);
    const std::int32_t newGold = earn(*progressStore, Currency::kGold, kWelcomeGold);
    progressStore->writeInt(keys::kInit, 1);
    // earn gives back the balance after the payment, so this notice states the new totals rather
    // than the gift. With 200 cash and 1 gold beforehand it reads "700 CASH, 6 GOLD".
    showWelcomeGiftNotice(std::to_string(newCash) + " CASH, " + std::to_string(newGold) + " GOLD");
}

// Inside this method `cash` is the parameter and hides the label of the same name; true picks the
// purchase paid in cash, false the one paid in gold.
void MainMenu::buyEnergyFor(bool cash) {
    ProgressStore* progressStore = progressStoreOf(world());
    const EnergyPurchase& purchase = cash ? kMainMenuEnergyForCash : kMainMenuEnergyForGold;
    // buyEnergy decides whether the purchase goes through. When it returns false, or there is no
    // store, the player is told nothing and the notice keeps its text.
    if (progressStore && buyEnergy(*progressStore, purchase))
        say(notice, energyBoughtText(purchase));
}

void MainMenu::EnergyOnCash() {
    buyEnergyFor(true);
}

void MainMenu::EnergyOnGold() {
    buyEnergyFor(false);
}

// Shared by the two bonus buttons, which differ only in the currency and the label that shows it.
// Without a ready advert or a store it does nothing.
void MainMenu::payAdvertBonus(Currency currency, const Ref<Label>& shown) {
    AdvertisingService* adverts = readyRewardedAdvert(world());
    ProgressStore* progressStore = progressStoreOf(world());
    if (!adverts || !progressStore) return;
    adverts->showRewarded();
    // Paid as soon as the advert is started, without waiting for it to end. With 12 gold before,
    // the balance becomes 17, and 17 is what the label shows.
    const std::int32_t now = earn(*progressStore, currency, kAdvertBonus);
    setText(shown, std::to_string(now));
}

// Pays gold and leaves energy alone, whatever the name suggests; AddCashEnergy does the same with
// cash.
void MainMenu::AddGoldEnergy() {
    payAdvertBonus(Currency::kGold, gold);
}

void MainMenu::AddCashEnergy() {
    payAdvertBonus(Currency::kCash, cash);
}

void MainMenu::RewardedVideoAd() {
    // Shows the advert and pays nothing; the bonuses come only from the methods that call earn.
    if (AdvertisingService* adverts = readyRewardedAdvert(world())) adverts->showRewarded();
}

void MainMenu::ShowAds() {
    // Both pointers are handed on unchecked and either may be null, so showBannerAndInterstitial
    // has to cope with that.
    showBannerAndInterstitial(advertisingOf(world()), progressStoreOf(world()));
}

void MainMenu::QuitYesbutton() {
    // The adverts are asked for before the quit, which comes last.
    ShowAds();
    quitApplication(world());
}

void MainMenu::Backbutton() {
    // Only opens the question; the application ends when QuitYesbutton is called.
    if (exitUi) exitUi->show();
}

void MainMenu::openOnlineLink(const std::string& linkName) {
    // The answer dates from the single check made when the scene started. A connection gained or
    // lost since then isn't noticed until the menu starts again.
    if (!connectionStatus) {
        setShown(noInternetPanel, true);
        return;
    }
    // The address is looked up by name in the online settings, so the two link constants are keys
    // there and must match them.
    if (LinkOpener* opener = linkOpenerOf(world()))
        opener->open(onlineSettingsOf(world()).link(linkName));
}

void MainMenu::RateUsFunction() {
    openOnlineLink(kRateLink);
}

void MainMenu::MoreFunction() {
    openOnlineLink(kMoreGamesLink);
}

void MainMenu::OkButton() {
    setShown(noInternetPanel, false);
}

void MainMenu::PlayButtonSound() {
    if (buttonSound) buttonSound->play();
}

void MainMenu::GetInput(const std::string& name) {
    // Each edit goes straight to the store, and onSceneStart puts the stored name back in the
    // field at the next visit.
    if (ProgressStore* progressStore = progressStoreOf(world()))
        progressStore->writeText(keys::kName, name);
}

// Scene files reach these members by the strings given here, so a renamed member must keep its
// string. The private bookkeeping, such as stripShown_ and settingsWritten_, is left out and can't
// be set from a scene.
void MainMenu::describe(ClassTable<MainMenu>& t) {
    // These three are static and belong to the process, not to one menu: they keep their values
    // across scene changes, which is how leveltoload reaches the loading scene.
    t.staticField("leveltoload", &MainMenu::leveltoload);
    t.staticField("qualityLevel", &MainMenu::qualityLevel);
    t.staticField("sensitivity", &MainMenu::sensitivity);

    t.field("bottomBar", &MainMenu::bottomBar);
    t.field("exitUi", &MainMenu::exitUi);
    t.field("xpBar", &MainMenu::xpBar);
    t.field("experienceText", &MainMenu::experienceText);
    t.field("welcomePanel", &MainMenu::welcomePanel);
    t.field("rewardPanel", &MainMenu::rewardPanel);
    t.field("rewardtext", &MainMenu::rewardtext);
    t.field("rewardTitle", &MainMenu::rewardTitle);
    t.field("rewardImg", &MainMenu::rewardImg);
    t.field("welcomeRewardImage", &MainMenu::welcomeRewardImage);
    t.field("welcomeRewardButton", &MainMenu::welcomeRewardButton);
    t.field("uiName", &MainMenu::uiName);
    t.field("gold", &MainMenu::gold);
    t.field("cash", &MainMenu::cash);
    t.field("volumeBar", &MainMenu::volumeBar);
    t.field("sensitivitybar", &MainMenu::sensitivitybar);
    t.field("qualityLevel1", &MainMenu::qualityLevel1);
    t.field("qualityLevel2", &MainMenu::qualityLevel2);
    t.field("qualityLevel3", &MainMenu::qualityLevel3);
    t.field("sensitivityText", &MainMenu::sensitivityText);
    t.field("volumetext", &MainMenu::volumetext);
    t.field("clickEffect", &MainMenu::clickEffect);
    t.field("nameOfPlayer", &MainMenu::nameOfPlayer);
    t.field("maxXpPoints", &MainMenu::maxXpPoints);
    t.field("temp", &MainMenu::temp);
    t.field("progress", &MainMenu::progress);
    t.field("loadingImge", &MainMenu::loadingImge);
    t.field("loadingPanel", &MainMenu::loadingPanel);
    t.field("buttonSound", &MainMenu::buttonSound);
    t.field("getEnergyButton", &MainMenu::getEnergyButton);
    t.field("missionBar", &MainMenu::missionBar);
    t.field("levelsPanel", &MainMenu::levelsPanel);
    t.field("noInternetPanel", &MainMenu::noInternetPanel);
    t.field("connectionStatus", &MainMenu::connectionStatus);
    t.field("primaryTitle", &MainMenu::primaryTitle);
    t.field("missionNumber", &MainMenu::missionNumber);
    t.field("ObjectiveText", &MainMenu::ObjectiveText);
    t.field("cashReward", &MainMenu::cashReward);
    t.field("goldReward", &MainMenu::goldReward);
    t.field("mainObject", &MainMenu::mainObject);
    // On starting, the menu overwrites this field's text with the stored name when there is a
    // store, so text set in the scene file doesn't last.
    t.field("nameField", &MainMenu::nameField);
    t.field("notice", &MainMenu::notice);

    // Operations are what the scene's controls can call. GetInput alone takes an argument, the
    // edited text.
    t.operation("PlayFunction", &MainMenu::PlayFunction);
    t.operation("ArmoryFunction", &MainMenu::ArmoryFunction);
    t.operation("BarracksFunction", &MainMenu::BarracksFunction);
    t.operation("ShopBttn", &MainMenu::ShopBttn);
    t.operation("LowQuality", &MainMenu::LowQuality);
    t.operation("MediumQuality", &MainMenu::MediumQuality);
    t.operation("HighQuality", &MainMenu::HighQuality);
    t.operation("SensitivityUp", &MainMenu::SensitivityUp);
    t.operation("SensitivityDown", &MainMenu::SensitivityDown);
    t.operation("IncreaseVolume", &MainMenu::IncreaseVolume);
    t.operation("DecreaseVolume", &MainMenu::DecreaseVolume);
    t.operation("GetInput", &MainMenu::GetInput);
    t.operation("claimRewardFunction", &MainMenu::claimRewardFunction);
    t.operation("DoubleClaimRewardFunction", &MainMenu::DoubleClaimRewardFunction);
    t.operation("EnergyOnCash", &MainMenu::EnergyOnCash);
    t.operation("EnergyOnGold", &MainMenu::EnergyOnGold);
    t.operation("AddGoldEnergy", &MainMenu::AddGoldEnergy);
    t.operation("AddCashEnergy", &MainMenu::AddCashEnergy);
    t.operation("RewardedVideoAd", &MainMenu::RewardedVideoAd);
    t.operation("ShowAds", &MainMenu::ShowAds);
    t.operation("QuitYesbutton", &MainMenu::QuitYesbutton);
    t.operation("Backbutton", &MainMenu::Backbutton);
    t.operation("RateUsFunction", &MainMenu::RateUsFunction);
    t.operation("MoreFunction", &MainMenu::MoreFunction);
    t.operation("OkButton", &MainMenu::OkButton);
    t.operation("PlayButtonSound", &MainMenu::PlayButtonSound);
    // This operation and the two after it have empty bodies in the header: a control bound to one
    // finds it, and nothing happens.
    t.operation("CloseRewardPanel", &MainMenu::CloseRewardPanel);
    t.operation("AdsInitilization", &MainMenu::AdsInitilization);
    t.operation("MethodWithCustomEvent", &MainMenu::MethodWithCustomEvent);
}

}  // namespace longshot

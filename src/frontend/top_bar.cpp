/*
 * Drives the bar in two halves that meet only in shared state. The button operations change the
 * static MainMenuFields, the world's volume or the progress store, and apart from the purchase
 * notice they draw nothing themselves. onFrame then reads those same places and shows what it
 * finds, so a press appears with the next frame drawn. Without a progress store the frame shows
 * nothing and the name and energy operations do nothing, while the quality, sensitivity and volume
 * steps still change their values.
 */
#include "frontend/top_bar.h"

#include "frontend/player_strip.h"
#include "frontend/purchases.h"
#include "platform/runtime/runtime.h"
#include "process_fields/main_menu_fields.h"
#include "progress/keys.h"
#include "progress/settings.h"

namespace longshot {

void TopBar::onSceneStart() {
    displaySettings().setVerticalSync(false);
    displaySettings().setTargetFrameRate(40);
    if (const ProgressStore* store = progressStoreOf(world()); store && nameField)
        nameField->text = store->readText(keys::kName);
}

void TopBar::onFrame() {
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    // Both fields are passed by reference: a level-up raises maxXpPoints and temp receives the
    // bar's fill, so they carry over to the next frame.
    showPlayerStrip(*store, maxXpPoints, temp, experienceText, xpBar, gold, cash, notice,
                    stripShown_);
    // These follow settings outside the strip's store check, so they are set on every frame that
    // has a store.
    showQualityChoice(MainMenuFields::qualityLevel, qualityLevel1, qualityLevel2, qualityLevel3);
    setText(sensitivityText, longshot::sensitivityText(MainMenuFields::sensitivity));
    setText(volumeText, longshot::volumeText(globalVolume(world())));
}

// The top bar's quality choice is applied by the next screen that applies quality; it is not
// stored.
void TopBar::LowQuality() {
    MainMenuFields::qualityLevel = 1;
}
void TopBar::MediumQuality() {
    MainMenuFields::qualityLevel = 2;
}
void TopBar::HighQuality() {
    MainMenuFields::qualityLevel = 3;
}

void TopBar::SensitivityUp() {
    MainMenuFields::sensitivity = sensitivityRaised(MainMenuFields::sensitivity);
}
void TopBar::SensitivityDown() {
    MainMenuFields::sensitivity = sensitivityLowered(MainMenuFields::sensitivity);
}
void TopBar::IncreaseVolume() {
    // The volume is read back from the world for each step, so a change made elsewhere is the
    // starting point of the next one.
    setGlobalVolume(world(), volumeRaised(globalVolume(world())));
}
void TopBar::DecreaseVolume() {
    setGlobalVolume(world(), volumeLowered(globalVolume(world())));
}

void TopBar::GetInput(const std::string& name) {
    if (ProgressStore* store = progressStoreOf(world())) store->writeText(keys::kName, name);
}

// The notice speaks only after buyEnergy has paid and added the units. For cash at energy 8, 1500
// is paid for 2 units; at energy 9 the energy check fails before the balance is touched, and
// nothing is said.
void TopBar::buyEnergyFor(bool cash) {
    ProgressStore* store = progressStoreOf(world());
    const EnergyPurchase& purchase = cash ? kTopBarEnergyForCash : kTopBarEnergyForGold;
    if (store && buyEnergy(*store, purchase)) say(notice, energyBoughtText(purchase));
}

void TopBar::EnergyOnCash() {
    buyEnergyFor(true);
}
void TopBar::EnergyOnGold() {
    buyEnergyFor(false);
}

void TopBar::QuitYesbutton() {
    quitApplication(world());
}

// Operations with empty bodies are listed too, so their names stay bound though they do nothing.
// stripShown_ is left out: it is run state that starts empty.
void TopBar::describe(ClassTable<TopBar>& t) {
    t.field("xpBar", &TopBar::xpBar);
    t.field("experienceText", &TopBar::experienceText);
    t.field("uiName", &TopBar::uiName);
    t.field("gold", &TopBar::gold);
    t.field("cash", &TopBar::cash);
    t.field("nameOfPlayer", &TopBar::nameOfPlayer);
    t.field("maxXpPoints", &TopBar::maxXpPoints);
    t.field("temp", &TopBar::temp);
    t.field("qualityLevel1", &TopBar::qualityLevel1);
    t.field("qualityLevel2", &TopBar::qualityLevel2);
    t.field("qualityLevel3", &TopBar::qualityLevel3);
    t.field("sensitivityText", &TopBar::sensitivityText);
    t.field("volumeText", &TopBar::volumeText);
    t.field("nameField", &TopBar::nameField);
    t.field("notice", &TopBar::notice);
    t.operation("LowQuality", &TopBar::LowQuality);
    t.operation("MediumQuality", &TopBar::MediumQuality);
    t.operation("HighQuality", &TopBar::HighQuality);
    t.operation("SensitivityUp", &TopBar::SensitivityUp);
    t.operation("SensitivityDown", &TopBar::SensitivityDown);
    t.operation("IncreaseVolume", &TopBar::IncreaseVolume);
    t.operation("DecreaseVolume", &TopBar::DecreaseVolume);
    t.operation("GetInput", &TopBar::GetInput);
    t.operation("EnergyOnCash", &TopBar::EnergyOnCash);
    t.operation("EnergyOnGold", &TopBar::EnergyOnGold);
    t.operation("QuitYesbutton", &TopBar::QuitYesbutton);
    t.operation("CloseRewardPanel", &TopBar::CloseRewardPanel);
    t.operation("MoreFunction", &TopBar::MoreFunction);
    t.operation("Rate", &TopBar::Rate);
    t.operation("PrivacyPolicy", &TopBar::PrivacyPolicy);
    t.operation("RewardedVideoAd", &TopBar::RewardedVideoAd);
}

}  // namespace longshot

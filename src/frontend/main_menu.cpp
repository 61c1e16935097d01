// The main menu's start, its every-frame steps, the settings and the scene changes.
#include "frontend/main_menu.h"

#include <memory>

#include "campaign/region_rifle.h"
#include "campaign/screen_loading.h"
#include "frontend/carried_save.h"
#include "frontend/mission_panel.h"
#include "frontend/player_strip.h"
#include "platform/runtime/runtime.h"
#include "process_fields/general_fields.h"
#include "progress/energy.h"
#include "progress/keys.h"
#include "progress/main_menu_progress.h"
#include "progress/settings.h"

namespace longshot {

namespace {

constexpr int kLoadingScene = 1;
constexpr int kBarracksScene = 4;
constexpr int kArmoryScene = 8;
constexpr const char* kGunListScene = "Gunselection";
constexpr int kFrameRate = 40;

void setDisplayPace() {
    displaySettings().setVerticalSync(false);
    displaySettings().setTargetFrameRate(kFrameRate);
}

}  // namespace

void MainMenu::onSceneStart() {
    ProgressStore* progressStore = progressStoreOf(world());
    setGlobalAudioPause(world(), false);
    if (progressStore) {
        const float volume = progressStore->readFloat(keys::kVolume);
        if (volumeBar) volumeBar->setValue(volume);
        setGlobalVolume(world(), volume);
        qualityLevel = progressStore->readInt(keys::kQuality);
    }
    connectionStatus = false;
    start(checkInternetConnection());
    // A one-time request to open on the levels panel. It is cleared once served, so the next start
    // shows the main screen again.
    if (GeneralFields::nextBool) {
        setShown(mainObject, false);
        setShown(levelsPanel, true);
        GeneralFields::nextBool = false;
    }
    displaySettings().setScreenSleep(false);
    setDisplayPace();
    // Without a store the menu still has its display settings and its connection check; everything
    // below needs stored progress.
    if (!progressStore) return;

    // A value comes back only when the first-run steps have something to apply. It must reach the
    // sliders as well as the fields, because onFrame copies the sliders into the store and would
    // otherwise write their old positions over it.
    if (const std::optional<FirstRunSettings> firstRun =
            runFirstRunInitialisation(*progressStore)) {
        qualityLevel = firstRun->qualityLevel;
        sensitivity = firstRun->sensitivity;
        if (sensitivitybar) sensitivitybar->setValue(firstRun->sensitivity);
        setGlobalVolume(world(), firstRun->volume);
        if (volumeBar) volumeBar->setValue(firstRun->volume);
        if (welcomePanel) welcomePanel->show();
    } else if (welcomePanel) {
        welcomePanel->object().setShown(false);
    }

    setDisplayPace();
    // Read after the first-run steps, so the slider starts from what the store holds once they are
    // done.
    if (sensitivitybar) sensitivitybar->setValue(progressStore->readFloat(keys::kSensitivity));
    carryNextMission(*progressStore);
    restoreRifleAfterRegion(*progressStore);
    if (nameField) nameField->text = progressStore->readText(keys::kName);
    // The text was left by CarriedSave before it loaded this scene. Clearing it keeps later visits
    // to the menu from announcing the same load again.
    if (!CarriedSave::loadedNotice.empty()) {
        say(notice, CarriedSave::loadedNotice);
        CarriedSave::loadedNotice.clear();
    }
    // The slider leads here: its value sets the global volume, and what the global volume then
    // reports goes back on the slider.
    if (volumeBar) {
        setGlobalVolume(world(), volumeBar->value());
        volumeBar->setValue(globalVolume(world()));
    }
}

void MainMenu::onFrame() {
    ProgressStore* progressStore = progressStoreOf(world());
    if (!progressStore) return;
    // cardShownAt_ starts empty and so differs from any count, which makes the first frame fill
    // the card. After that it is filled again only when the store has changed.
    if (cardShownAt_ != progressStore->changeCount()) {
        cardShownAt_ = progressStore->changeCount();
        MissionPanel(*progressStore);
    }
    // This comes before the settings step below, so a wipe that raises the change count makes that
    // step write the sliders' values back in the same frame.
    if (developerKeysOn(world()) && inputOf(world()).keyPressed(Key::H))
        wipeProgress(*progressStore);
    // Energy can be bought only below kMaxEnergy; at exactly that amount the button goes dead.
    if (getEnergyButton)
        getEnergyButton->interactable = energyBuyable_.of(
            *progressStore,
            [](const ProgressStore& read) { return read.readInt(keys::kEnergy) < kMaxEnergy; });
    spinLoadingImage(loadingImge);

    showPlayerStrip(*progressStore, maxXpPoints, temp, experienceText, xpBar, gold, cash, notice,
                    stripShown_);

    // A missing slider counts as 0 in this snapshot, but that 0 is never applied or stored, since
    // each use below checks for the slider first.
    const SettingsWritten settings{progressStore->changeCount(),
                                   volumeBar ? volumeBar->value() : 0.0f,
                                   sensitivitybar ? sensitivitybar->value() : 0.0f};
    // True only when neither slider has moved and nobody has changed the store since the last
    // write. On the first frame settingsWritten_ is empty, so both values are written.
    const bool written = settingsWritten_ == settings;
    if (volumeBar) {
        setGlobalVolume(world(), settings.volume);
        if (!written) progressStore->writeFloat(keys::kVolume, settings.volume);
    }
    SetQualityLevel();
    if (sensitivitybar) {
        sensitivity = settings.sensitivity;
        if (!written) progressStore->writeFloat(keys::kSensitivity, sensitivity);
    }
    if (!written) {
        settingsWritten_ = settings;
        // Counted again after the writes, which may raise it themselves. If it went from 7 to 9
        // and 7 were kept, the next frame would find 9, take it for a foreign change and write
        // again, and so on every frame.
        settingsWritten_->storeChange = progressStore->changeCount();
    }
}

void MainMenu::MissionPanel(const ProgressStore& progressStore) {
    const std::optional<MissionPanelRow> row =
        missionPanelRow(progressStore.readInt(keys::kNextMission));
    // A mission number with no row leaves the card as it was.
    if (!row) return;
    setText(primaryTitle, row->title);
    setText(missionNumber, row->number);
    setText(ObjectiveText, row->objective);
    setText(cashReward, kPanelCashReward);
    setText(goldReward, kPanelGoldReward);
    if (missionBar) missionBar->setFillAmount(row->barFill);
}

Routine MainMenu::checkInternetConnection() {
    WebRequests* requests = webRequestsOf(world());
    if (!requests) co_return;  // no way to ask: offline
    const std::shared_ptr<const PageRequest> request =
        requests->fetch(onlineSettingsOf(world()).checkPage);
    while (!request->finished()) co_await nextFrame();
    // Until the page request ends, connectionStatus stays false, so a link button pressed before
    // then shows the no-internet panel.
    connectionStatus = request->succeeded();
}

// --- Settings --------------------------------------------------------------------------------

void MainMenu::SetQualityLevel() {
    applyQualityChoice(qualityLevel, qualityLevel1, qualityLevel2, qualityLevel3);
}

// Sets only the field and the store; SetQualityLevel, run every frame by onFrame, applies the
// choice. Without a store the choice still holds, but isn't saved.
void MainMenu::chooseQuality(std::int32_t choice) {
    qualityLevel = choice;
    if (ProgressStore* progressStore = progressStoreOf(world()))
        progressStore->writeInt(keys::kQuality, choice);
}

void MainMenu::LowQuality() {
    chooseQuality(1);
}
void MainMenu::MediumQuality() {
    chooseQuality(2);
}
void MainMenu::HighQuality() {
    chooseQuality(3);
}

// The sliders are copied into the settings every frame, so the step buttons move the sliders
// too: otherwise the next frame's copy would undo them.
void MainMenu::setSensitivity(float value) {
    // The field is set even without a slider, so the step buttons, which count from it, still work
    // then.
    sensitivity = value;
    if (sensitivitybar) sensitivitybar->setValue(value);
}

void MainMenu::setVolume(float volume) {
    setGlobalVolume(world(), volume);
    if (volumeBar) volumeBar->setValue(volume);
}

void MainMenu::SensitivityUp() {
    setSensitivity(sensitivityRaised(sensitivity));
}
void MainMenu::SensitivityDown() {
    setSensitivity(sensitivityLowered(sensitivity));
}
void MainMenu::IncreaseVolume() {
    // Steps from the volume now in force, not from the slider. Saving is left to onFrame, which
    // sees that the slider has moved.
    setVolume(volumeRaised(globalVolume(world())));
}
void MainMenu::DecreaseVolume() {
    setVolume(volumeLowered(globalVolume(world())));
}

// --- Scene changes ---------------------------------------------------------------------------

void MainMenu::PlayFunction() {
    setShown(mainObject, false);
    setShown(levelsPanel, true);
}

void MainMenu::ArmoryFunction() {
    // Through the loading scene, which goes on to the armory.
    leveltoload = kArmoryScene;
    start(LoadAsync(kLoadingScene));
}

void MainMenu::BarracksFunction() {
    // leveltoload is set here too, though this scene is loaded directly by its own index; the
    // armory's button loads scene 1 and leaves 8 in leveltoload.
    leveltoload = kBarracksScene;
    start(LoadAsync(kBarracksScene));
}

void MainMenu::ShopBttn() {
    world().loadScene(SceneId::byName(kGunListScene));
}

Routine MainMenu::LoadAsync(int index) {
    // Not a coroutine itself: it hands on the routine that loadSceneBehind makes, and the caller
    // must start it.
    return loadSceneBehind(world(), index, loadingPanel, loadingImge, progress);
}

}  // namespace longshot

// MainMenu: the first screen and the hub between the others. It shows the level, experience,
// cash and gold, offers the next mission, the welcome gift until it is claimed, the settings,
// energy for cash or gold and advert-paid bonuses, checks once whether the device is online,
// and leads to the chapter-one board (a panel of this scene), the armory, the barracks and the
// gun list. It runs the store's first-run steps when it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/player_strip.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/store.h"
#include "platform/runtime/widgets.h"
#include "process_fields/main_menu_fields.h"
#include "progress/player_state.h"

namespace longshot {

class ProgressStore;

class MainMenu : public Behaviour, public MainMenuFields {
public:
    Ref<Object> bottomBar;
    Ref<PopUp> exitUi;
    Ref<Image> xpBar;
    Ref<Label> experienceText;
    Ref<PopUp> welcomePanel;
    Ref<PopUp> rewardPanel;
    Ref<Label> rewardtext;
    Ref<Label> rewardTitle;
    Ref<Image> rewardImg;
    std::string welcomeRewardImage;  // the sprite the reward notice shows for the welcome gift
    Ref<Object> welcomeRewardButton;
    Ref<Label> uiName;
    Ref<Label> gold;
    Ref<Label> cash;
    Ref<Slider> volumeBar;
    Ref<Slider> sensitivitybar;
    Ref<Image> qualityLevel1;
    Ref<Image> qualityLevel2;
    Ref<Image> qualityLevel3;
    Ref<Label> sensitivityText;
    Ref<Label> volumetext;
    Ref<Object> clickEffect;
    std::string nameOfPlayer;
    std::int32_t maxXpPoints = 0;
    float temp = 0.0f;
    float progress = 0.0f;
    Ref<Object> loadingImge;
    Ref<Object> loadingPanel;
    Ref<AudioSource> buttonSound;
    Ref<Button> getEnergyButton;
    Ref<Image> missionBar;
    Ref<Object> levelsPanel;
    Ref<Object> noInternetPanel;
    bool connectionStatus = false;
    Ref<Label> primaryTitle;
    Ref<Label> missionNumber;
    Ref<Label> ObjectiveText;
    Ref<Label> cashReward;
    Ref<Label> goldReward;
    Ref<Object> mainObject;
    // The settings panel's name field (it starts with the stored name and gives its edit to
    // GetInput), and the notice that says a level reached or a purchase made.
    Ref<TextField> nameField;
    Ref<Notice> notice;

    void onSceneStart() override;
    void onFrame() override;

    void PlayFunction();
    void ArmoryFunction();
    void BarracksFunction();
    void ShopBttn();
    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void SensitivityUp();
    void SensitivityDown();
    void IncreaseVolume();
    void DecreaseVolume();
    void GetInput(const std::string& name);
    void claimRewardFunction();
    void DoubleClaimRewardFunction();
    void EnergyOnCash();
    void EnergyOnGold();
    void AddGoldEnergy();
    void AddCashEnergy();
    void RewardedVideoAd();
    void ShowAds();
    void QuitYesbutton();
    void Backbutton();
    void RateUsFunction();
    void MoreFunction();
    void OkButton();
    void PlayButtonSound();
    void CloseRewardPanel() {}
    void AdsInitilization() {}
    void MethodWithCustomEvent() {}

    static void describe(ClassTable<MainMenu>& t);

private:
    void MissionPanel(const ProgressStore& store);
    void SetQualityLevel();
    void chooseQuality(std::int32_t choice);
    void setVolume(float volume);
    void setSensitivity(float sensitivity);
    void showWelcomeGiftNotice(const std::string& text);
    // A rewarded advert's bonus: 5 more of `balance`, shown on its label at once.
    void payAdvertBonus(Currency currency, const Ref<Label>& shown);
    void buyEnergyFor(bool cash);
    void openOnlineLink(const std::string& linkName);
    Routine checkInternetConnection();
    Routine LoadAsync(int index);

    PlayerStripShown stripShown_;
    // The store's change count when the mission card was last shown from it, and whether
    // energy can be bought: both follow only the store.
    std::optional<std::uint64_t> cardShownAt_;
    StoreReading<bool> energyBuyable_;
    // The sliders' values last written to the store, and its change count after the writes:
    // while both stand, the store holds those values and writing them again would change nothing.
    struct SettingsWritten {
        std::uint64_t storeChange;
        float volume;
        float sensitivity;
        bool operator==(const SettingsWritten&) const = default;
    };
    std::optional<SettingsWritten> settingsWritten_;
};

}  // namespace longshot

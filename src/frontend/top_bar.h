// TopBar: the strip the armory screens and the boards carry: level, experience bar, cash and
// gold, energy for cash or gold, the settings step buttons, the player's name and the quit
// button. It copies no slider, so its step buttons act on the settings themselves and keep their
// effect; its settings panel shows the values they reach and the quality chosen, which the next
// screen that applies quality applies. A level reached and a purchase are said on its notice.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/player_strip.h"
#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class TopBar : public Behaviour {
public:
    Ref<Image> xpBar;
    Ref<Label> experienceText;
    Ref<Label> uiName;
    Ref<Label> gold;
    Ref<Label> cash;
    std::string nameOfPlayer;
    std::int32_t maxXpPoints = 0;
    float temp = 0.0f;
    // The settings panel: the quality markers, the values of the steps, the name field (which
    // starts with the stored name and gives its edit to GetInput).
    Ref<Image> qualityLevel1;
    Ref<Image> qualityLevel2;
    Ref<Image> qualityLevel3;
    Ref<Label> sensitivityText;
    Ref<Label> volumeText;
    Ref<TextField> nameField;
    Ref<Notice> notice;

    void onSceneStart() override;
    void onFrame() override;

    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void SensitivityUp();
    void SensitivityDown();
    void IncreaseVolume();
    void DecreaseVolume();
    void GetInput(const std::string& name);
    void EnergyOnCash();
    void EnergyOnGold();
    void QuitYesbutton();
    void CloseRewardPanel() {}
    void MoreFunction() {}
    void Rate() {}
    void PrivacyPolicy() {}
    void RewardedVideoAd() {}

    static void describe(ClassTable<TopBar>& t);

private:
    void buyEnergyFor(bool cash);

    PlayerStripShown stripShown_;
};

}  // namespace longshot

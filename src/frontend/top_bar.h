// TopBar: the strip the armory screens and the board carry: level, experience bar, cash and
// gold, energy for cash or gold, the settings step buttons and the quit button. It copies no
// slider, so its step buttons act on the settings themselves and keep their effect.
#pragma once

#include <cstdint>
#include <string>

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
};

}  // namespace longshot

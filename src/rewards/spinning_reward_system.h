// SpinningRewardSystem: sits on the wheel picture. A free or paid spin sets the wheel turning;
// every fixed step slows it by a count-down timer, and where it comes to rest decides the prize
// (wheel_sectors.h): cash, gold or energy, nothing, or no decision yet (it turns on). The turn
// is wheel_spin.h's, and so is the record that finishes a spin the process did not live to end.
#pragma once

#include <string>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class SpinningRewardSystem : public Behaviour {
public:
    static constexpr int kPaidSpinGold = 10;

    float timer = 0.0f;  // seconds of slowing left
    bool spin = false;   // the wheel is turning
    Ref<Object> CashReward_Panel;
    std::string cashRewardImage = "cash";
    std::string goldRewardImage = "gold";
    std::string energyRewardImage = "energy";
    Ref<Image> rewardImage;
    Ref<Label> rewardText;
    int rewardIndex = 0;     // 1..6, the sector that won
    bool re = false;         // the prize of this spin has been paid
    Ref<AudioSource> click;  // kept for the scene data; nothing plays them
    std::string tiktik;
    float rolex = 0.0f;

    void onSceneStart() override;
    void onFixedStep() override;

    void SpinFunction();
    void VipSpin();
    void GiveReward();

    static void describe(ClassTable<SpinningRewardSystem>& t);

private:
    void startSpin();
    void stopOnPrize(int index);

    float angle_ = 0.0f;  // the wheel's angle while it turns, 0 <= angle < 360
};

}  // namespace longshot

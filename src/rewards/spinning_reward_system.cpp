#include "rewards/spinning_reward_system.h"

#include "platform/runtime/runtime.h"
#include "progress/energy.h"
#include "progress/keys.h"
#include "progress/player_state.h"
#include "rewards/wheel_of_fortune.h"
#include "rewards/wheel_sectors.h"
#include "rewards/wheel_spin.h"

namespace longshot {

void SpinningRewardSystem::describe(ClassTable<SpinningRewardSystem>& t) {
    t.field("timer", &SpinningRewardSystem::timer);
    t.field("spin", &SpinningRewardSystem::spin);
    t.field("CashReward_Panel", &SpinningRewardSystem::CashReward_Panel);
    t.field("cashRewardImage", &SpinningRewardSystem::cashRewardImage);
    t.field("goldRewardImage", &SpinningRewardSystem::goldRewardImage);
    t.field("energyRewardImage", &SpinningRewardSystem::energyRewardImage);
    t.field("rewardImage", &SpinningRewardSystem::rewardImage);
    t.field("rewardText", &SpinningRewardSystem::rewardText);
    t.field("rewardIndex", &SpinningRewardSystem::rewardIndex);
    t.field("re", &SpinningRewardSystem::re);
    t.field("click", &SpinningRewardSystem::click);
    t.field("tiktik", &SpinningRewardSystem::tiktik);
    t.field("rolex", &SpinningRewardSystem::rolex);
    t.operation("SpinFunction", &SpinningRewardSystem::SpinFunction);
    t.operation("VipSpin", &SpinningRewardSystem::VipSpin);
    t.operation("GiveReward", &SpinningRewardSystem::GiveReward);
}

void SpinningRewardSystem::onSceneStart() {
    rewardIndex = 0;
    re = false;
    timer = drawSpinTimer();
}

void SpinningRewardSystem::SpinFunction() {
    // A press while the wheel turns would start nothing new.
    if (spin || !WheelOfFortune::LetsSpin) return;
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
    // Records that the first spin is used: from here on WheelOfFortune measures the wait and no
    // longer grants a spin at scene start.
    store->writeInt(keys::kFirst, 1);
    startSpin();
}

void SpinningRewardSystem::VipSpin() {
    // A press while the wheel turns would take the gold and give nothing for it.
    if (spin) return;
    ProgressStore* store = progressStoreOf(world());
    if (!store || !spend(*store, Currency::kGold, kPaidSpinGold)) return;
    startSpin();
}

void SpinningRewardSystem::startSpin() {
    spin = true;
    re = false;  // every spin pays its own prize
    angle_ = object().localEulerAngles().z;
    // In the frame of the charge: whatever ends the process before the wheel stops, the spin is
    // finished at the next start.
    if (ProgressStore* store = progressStoreOf(world()))
        recordSpin(*store, deviceClockOf(world()), {angle_, timer});
}

void SpinningRewardSystem::onFixedStep() {
    if (!spin) return;
    WheelTurn turn{angle_, timer};
    const WheelStep step = stepWheel(turn, static_cast<float>(frameTime()));
    angle_ = turn.angle;
    timer = turn.timer;
    // The picture shows the angle the rest is decided on.
    glm::vec3 angles = object().localEulerAngles();
    angles.z = angle_;
    object().setLocalEulerAngles(angles);
    if (!step.rested) return;
    ProgressStore* store = progressStoreOf(world());
    if (!step.sector) {
        // A gap: the wheel turns on with the new timer, and the record follows it.
        if (store) recordSpin(*store, deviceClockOf(world()), turn);
        return;
    }
    if (store) clearSpinRecord(*store);
    if (step.sector->index == 0)
        spin = false;
    else
        stopOnPrize(step.sector->index);
}

void SpinningRewardSystem::stopOnPrize(int index) {
    if (ProgressStore* store = progressStoreOf(world())) stampWin(*store, deviceClockOf(world()));
    spin = false;
    WheelOfFortune::LetsSpin = false;
    setShown(CashReward_Panel, true);
    const WheelSector sector = *prizeSector(index);
    if (rewardImage) {
        rewardImage->sprite = sector.kind == WheelPrizeKind::Cash   ? cashRewardImage
                              : sector.kind == WheelPrizeKind::Gold ? goldRewardImage
                                                                    : energyRewardImage;
    }
    setText(rewardText, sector.title);
    rewardIndex = index;
    GiveReward();
}

void SpinningRewardSystem::GiveReward() {
    if (re) return;
    const std::optional<WheelSector> sector = prizeSector(rewardIndex);
    ProgressStore* store = progressStoreOf(world());
    if (!sector || !store) return;
    payWheelPrize(*store, *sector);
    setText(rewardText, sector->prizeText);
    re = true;
}

}  // namespace longshot

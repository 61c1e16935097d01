#include "rewards/spinning_reward_system.h"

#include "platform/runtime/runtime.h"
#include "progress/energy.h"
#include "progress/keys.h"
#include "progress/player_state.h"
#include "rewards/wheel_of_fortune.h"
#include "rewards/wheel_sectors.h"

namespace longshot {

namespace {

constexpr float kSpinTimerAfterWin = 250.0f;

// A whole number of seconds from 4 to 11.
float drawTimer() {
    return static_cast<float>(randomRange(4, 12));
}

// What an energy prize adds without passing the maximum: nothing once energy is full.
int energyPaid(int prize, int energy) {
    if (energy >= kMaxEnergy) return 0;
    return energy + prize > kMaxEnergy ? kMaxEnergy - energy : prize;
}

}  // namespace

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
    timer = drawTimer();
}

void SpinningRewardSystem::SpinFunction() {
    // A press while the wheel turns would start nothing new.
    if (spin || !WheelOfFortune::LetsSpin) return;
    ProgressStore* store = progressStoreOf(world());
    if (!store) return;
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
}

void SpinningRewardSystem::onFixedStep() {
    if (!spin) return;
    if (timer > 0.0f) {
        timer -= static_cast<float>(frameTime());
        object().rotate({0.0f, 0.0f, timer * kTurnPerTimerSecond});
    }
    if (timer > 0.0f) return;
    if (const std::optional<WheelSector> sector = sectorAt(object().localEulerAngles().z)) {
        if (sector->index == 0)
            spin = false;
        else
            stopOnPrize(sector->index);
    }
    timer = drawTimer();
}

void SpinningRewardSystem::stopOnPrize(int index) {
    ProgressStore* store = progressStoreOf(world());
    const DeviceClock* clock = deviceClockOf(world());
    if (store) store->writeFloat(keys::kSpinTimer, kSpinTimerAfterWin);
    spin = false;
    if (store && clock) store->writeText(keys::kTimeHr, clock->nowText());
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
    switch (sector->kind) {
        case WheelPrizeKind::Cash:
            earn(*store, Currency::kCash, sector->amount);
            break;
        case WheelPrizeKind::Gold:
            earn(*store, Currency::kGold, sector->amount);
            break;
        case WheelPrizeKind::Energy:
            addEnergy(*store, energyPaid(sector->amount, energyOf(*store)));
            break;
    }
    setText(rewardText, sector->prizeText);
    re = true;
}

}  // namespace longshot

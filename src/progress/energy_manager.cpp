/*
 * Puts the energy steps on the screen: each frame takes a display computed from the store and the
 * device clock and copies it to the labels and bars. The display is kept and reused while neither
 * the store's change count nor the clock's time has moved. The named operations act on the store
 * directly, and the next frame picks up their changes through that count.
 */
#include "progress/energy_manager.h"

#include "platform/runtime/runtime.h"
#include "progress/energy.h"
#include "progress/keys.h"

namespace longshot {

void EnergyManager::describe(ClassTable<EnergyManager>& t) {
    t.field("energyTitle", &EnergyManager::energyTitle);
    t.field("energyTimer", &EnergyManager::energyTimer);
    t.field("energyBar", &EnergyManager::energyBar);
    t.field("energy", &EnergyManager::energy);
    t.field("currentEnergyTextBox", &EnergyManager::currentEnergyTextBox);
    t.field("regionEnergy", &EnergyManager::regionEnergy);
    t.field("regionEnergyBar", &EnergyManager::regionEnergyBar);
    t.operation("CheckForenergy", &EnergyManager::CheckForenergy);
    t.operation("StartReenergying", &EnergyManager::StartReenergying);
    t.operation("Reduceenergy", &EnergyManager::Reduceenergy);
    t.operation("AddRewardEnergy", &EnergyManager::AddRewardEnergy);
}

// Assigns both pointers before testing them, so callers may pass them uninitialised but may use
// them only when this returns true.
bool EnergyManager::services(ProgressStore*& store, DeviceClock*& clock) const {
    store = progressStoreOf(world());
    clock = deviceClockOf(world());
    return store && clock;
}

void EnergyManager::showValue(const std::string& text) {
    setText(currentEnergyTextBox, text);
    setText(regionEnergy, text);
}

const EnergyDisplay& EnergyManager::displayNow(ProgressStore& store, const DeviceClock& clock,
                                               bool spendKey) {
    const ShownAt before{store.changeCount(), clock.now()};
    // A spend must never be answered from the kept display, since the update itself takes the
    // unit.
    if (!spendKey && shownAt_ && shownAt_->storeChange == before.storeChange &&
        shownAt_->time == before.time)
        return shown_;
    shown_ = updateEnergyDisplay(store, clock, spendKey);
    // A display that wrote to the store (a refill, a restarted stamp) is worked out again on the
    // next frame, from what it wrote, as it always was.
    const ShownAt after{store.changeCount(), clock.now()};
    // With energy 9 and a stamp 3 minutes old, the update returns "9 / 10" but stores 10. The
    // count has moved, so nothing is kept and the next frame computes "10 / 10". A clock that
    // ticks during the update drops the display likewise.
    if (after.storeChange == before.storeChange && after.time == before.time)
        shownAt_ = after;
    else
        shownAt_.reset();
    return shown_;
}

void EnergyManager::onSceneStart() {
    ProgressStore* store;
    DeviceClock* clock;
    if (services(store, clock)) startEnergy(*store, *clock);
}

void EnergyManager::CheckForenergy() {
    ProgressStore* store;
    DeviceClock* clock;
    if (services(store, clock)) catchUpEnergy(*store, *clock);
}

void EnergyManager::StartReenergying() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    // No countdown means a unit was just added; the label then keeps its text.
    if (std::optional<std::string> countdown = refillEnergyStep(*store, *clock);
        countdown && energyTimer)
        energyTimer->text = *countdown;
}

void EnergyManager::Reduceenergy() {
    ProgressStore* store;
    DeviceClock* clock;
    if (services(store, clock)) spendEnergyPoint(*store, *clock);
}

void EnergyManager::AddRewardEnergy() {
    AdvertisingService* adverts = advertisingOf(world());
    ProgressStore* store = progressStoreOf(world());
    if (!adverts || !store || !adverts->isRewardedReady()) return;
    adverts->showRewarded();
    // Paid at once: the advert service reports nothing back when the advert ends.
    const std::int32_t now = addRewardEnergy(*store);
    // Sets this one label at once; regionEnergy and the bars wait for onFrame.
    if (currentEnergyTextBox) currentEnergyTextBox->text = energyValueText(now);
}

void EnergyManager::onFrame() {
    ProgressStore* store;
    DeviceClock* clock;
    if (!services(store, clock)) return;
    const bool spendKey = developerKeysOn(world()) && inputOf(world()).keyPressed(Key::Space);
    const EnergyDisplay& display = displayNow(*store, *clock, spendKey);
    showValue(display.valueText);
    // Read after the spend, whereas the value text was made before it: spending from 7 shows "7 /
    // 10" with energy 6 for that frame.
    energy = display.energy;
    setText(energyTitle, display.title);
    if (display.timer) setText(energyTimer, *display.timer);
    // Energy 7 fills 0.7 of each bar; 11, possible after a reward, gives no fill and leaves the
    // bars as they were.
    if (display.barFill) {
        if (energyBar) energyBar->setFillAmount(*display.barFill);
        if (regionEnergyBar) regionEnergyBar->setFillAmount(*display.barFill);
    }
}

}  // namespace longshot

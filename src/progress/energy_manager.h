// EnergyManager: the energy display of the front-end screens — value, bar, title and the
// countdown to the next unit — with the first-run grant and the catch-up when the screen starts.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"
#include "progress/energy.h"

namespace longshot {

class DeviceClock;
class ProgressStore;

class EnergyManager : public Behaviour {
public:
    Ref<Label> energyTitle;
    Ref<Label> energyTimer;
    Ref<Image> energyBar;
    int energy = 0;
    Ref<Label> currentEnergyTextBox;
    Ref<Label> regionEnergy;
    Ref<Image> regionEnergyBar;  // a second copy of the bar, on the mission board panel

    void onSceneStart() override;
    void onFrame() override;

    void CheckForenergy();
    void StartReenergying();
    void Reduceenergy();
    void AddRewardEnergy();

    static void describe(ClassTable<EnergyManager>& t);

private:
    // Both services, or false when the world lacks one (then nothing happens).
    bool services(ProgressStore*& store, DeviceClock*& clock) const;
    void showValue(const std::string& text);
    // This frame's display: the last one again while the store and the clock stand where they
    // stood when it was worked out (and working it out changed nothing in the store).
    const EnergyDisplay& displayNow(ProgressStore& store, const DeviceClock& clock, bool spendKey);

    struct ShownAt {
        std::uint64_t storeChange;
        LocalTime time;
    };
    std::optional<ShownAt> shownAt_;
    EnergyDisplay shown_{};
};

}  // namespace longshot

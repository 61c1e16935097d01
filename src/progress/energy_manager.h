// EnergyManager: the energy display of the front-end screens — value, bar, title and the
// countdown to the next unit — with the first-run grant and the catch-up when the screen starts.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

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
};

}  // namespace longshot

// FreeSpinButton: the look of the wheel's free-spin button, which can be pressed only while a
// free spin is allowed and the wheel stands still; through the eleven hours' wait it shows
// itself off. The spin's own rule (SpinningRewardSystem.SpinFunction) is left as it is.
#pragma once

#include "platform/runtime/behaviour.h"
#include "platform/runtime/widgets.h"

namespace longshot {

class SpinningRewardSystem;

class FreeSpinButton : public Behaviour {
public:
    Ref<Button> button;
    Ref<SpinningRewardSystem> wheel;

    void onShow() override { refresh(); }
    void onFrame() override { refresh(); }

    static void describe(ClassTable<FreeSpinButton>& t);

private:
    void refresh();
};

}  // namespace longshot

// The device's back key (Escape on a keyboard, the phone's back button) on a screen that
// carries this component: it closes the pop-up on top; with none open it taps the back button
// of the top panel that is up (the last shown one listed); with neither it calls the
// operations bound to it (a menu asks whether to quit). Screens that handle the key themselves,
// like a mission that pauses on it, do not carry it.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/button.h"
#include "platform/ui/operation_binding.h"

namespace longshot {

class PopUp;

class BackKey : public Behaviour {
public:
    // Off on a screen whose own panels are pop-ups: their back buttons, listed, answer instead.
    bool closesPopUps = true;
    std::vector<Ref<Button>> backButtons;  // of the screen's panels, bottom to top
    std::vector<OperationBinding> onBack;

    void onFrame() override;

    static void describe(ClassTable<BackKey>& t);

private:
    // The open pop-up drawn last, the one the player sees on top; null when none is open.
    PopUp* topPopUp() const;
};

}  // namespace longshot

/*
 * Recomputes whether the button can be pressed whenever it is shown and on every frame.
 */
#include "rewards/free_spin_button.h"

#include "rewards/spinning_reward_system.h"
#include "rewards/wheel_of_fortune.h"

namespace longshot {

void FreeSpinButton::refresh() {
    if (!button) return;
    // With no wheel bound, the shared LetsSpin flag alone decides.
    const bool turning = wheel && wheel->spin;
    button->interactable = WheelOfFortune::LetsSpin && !turning;
}

void FreeSpinButton::describe(ClassTable<FreeSpinButton>& t) {
    t.field("button", &FreeSpinButton::button);
    t.field("wheel", &FreeSpinButton::wheel);
}

}  // namespace longshot

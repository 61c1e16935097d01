// The inspection view's turn.
#include "armory/weapon_selection_camera_rotate.h"

#include "platform/runtime/runtime.h"

namespace longshot {

// Turns the pivot about its y axis on each fixed step while the static inspectBool is on, which
// the showroom's animation buttons switch.
void WeaponSelectionCameraRotate::onFixedStep() {
    if (!inspectBool) return;
    object().rotate({0.0f, kTurnPerStep, 0.0f});
    // Read after the turn, so both add up: from 30 degrees, a drag of 2 gives 32.1.
    const float y = object().localEulerAngles().y;
    const float drag = touchAxis(world(), "rot", "Horizontal");
    object().setLocalEulerAngles({0.0f, y + drag, 0.0f});
}

void WeaponSelectionCameraRotate::describe(ClassTable<WeaponSelectionCameraRotate>& t) {
    t.staticField("inspectBool", &WeaponSelectionCameraRotate::inspectBool);
    t.field("orbitSpeed", &WeaponSelectionCameraRotate::orbitSpeed);
    t.field("orbitPoint", &WeaponSelectionCameraRotate::orbitPoint);
    t.field("cameraa", &WeaponSelectionCameraRotate::cameraa);
}

}  // namespace longshot

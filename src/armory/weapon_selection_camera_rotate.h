// The pivot of the showroom's inspection camera: while the inspection view is on it turns
// slowly by itself and follows the "rot" drag control.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class WeaponSelectionCameraRotate : public Behaviour {
public:
    static constexpr float kTurnPerStep = 0.1f;  // degrees per fixed step

    // Process-wide: the inspection view is on. Cleared by every scene start with a pivot.
    static inline bool inspectBool = false;

    float orbitSpeed = 0.0f;
    Ref<Object> orbitPoint;
    Ref<Object> cameraa;

    void onSceneStart() override { inspectBool = false; }
    void onFixedStep() override;

    static void describe(ClassTable<WeaponSelectionCameraRotate>& t);
};

}  // namespace longshot

/*
 * Turns props in two ways. Rotate reads the object's Euler angles once at scene start, then
 * advances only y and writes all three back each frame, while the other two add a small relative
 * turn per fixed step.
 */
#include "characters/ambient/spinners.h"

#include "platform/runtime/behaviour.h"

namespace longshot {

void Rotate::describe(ClassTable<Rotate>& t) {
    t.field("angle_x", &Rotate::angle_x);
    t.field("angle_y", &Rotate::angle_y);
    t.field("angle_z", &Rotate::angle_z);
}

void Rotate::onSceneStart() {
    const glm::vec3 angles = object().eulerAngles();
    angle_x = angles.x;
    angle_y = angles.y;
    angle_z = angles.z;
}

void Rotate::onFrame() {
    // Scaled by the frame time, so the turn covers the same angle per second at any frame rate.
    angle_y += 100.0f * static_cast<float>(frameTime());
    object().setEulerAngles({angle_x, angle_y, angle_z});
}

void SettingsRotate::onFixedStep() {
    object().rotate({0.0f, 0.0f, 1.0f});
}

void rotatinGuns::onFixedStep() {
    object().rotate({0.0f, 0.0f, 0.5f});
}

}  // namespace longshot

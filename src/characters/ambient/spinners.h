// Spinning props: a steady turn about the vertical axis, and the settings and showroom wheels
// that turn a little about their own z axis on every fixed step.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class Rotate : public Behaviour {
public:
    float angle_x = 0.0f;
    float angle_y = 0.0f;
    float angle_z = 0.0f;

    void onSceneStart() override;
    void onFrame() override;
    static void describe(ClassTable<Rotate>& t);
};

class SettingsRotate : public Behaviour {
public:
    void onFixedStep() override;
};

class rotatinGuns : public Behaviour {
public:
    void onFixedStep() override;
};

}  // namespace longshot

// A camera that trails its target from behind and above, easing its turn and height.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

class SmoothFollow : public Behaviour {
public:
    Ref<Object> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

    // Cameras that follow move after everything else has moved.
    void onLateFrame() override;

    static void describe(ClassTable<SmoothFollow>& t);
};

// Eases an angle in degrees towards another by a fraction (clamped to 0..1) of the shorter way
// round.
float easeAngle(float fromDegrees, float toDegrees, float fraction);

}  // namespace longshot

// Random variety for crowds and props, and the particle layer fix for effects.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

// Plays the default clip at a random speed, so a crowd does not move in step.
class Red_animSpeedRandomizer : public Behaviour {
public:
    float minSpeed = 0.7f;
    float maxSpeed = 1.5f;

    void onSceneStart() override;
    static void describe(ClassTable<Red_animSpeedRandomizer>& t);
};

class Red_randomRotation : public Behaviour {
public:
    float rotationMaxX = 0.0f;
    float rotationMaxY = 360.0f;
    float rotationMaxZ = 0.0f;

    void onSceneStart() override;
    static void describe(ClassTable<Red_randomRotation>& t);
};

// Draws the object's particles above the scene, on the "ParticleLayer".
class ParticleFix : public Behaviour {
public:
    void onSceneStart() override;
};

}  // namespace longshot

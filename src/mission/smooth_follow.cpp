// The follow camera's late step.
#include "mission/smooth_follow.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/behaviour.h"

namespace longshot {

float easeAngle(float fromDegrees, float toDegrees, float fraction) {
    // fmod keeps the sign of the difference and leaves it short of a full turn, so one correction
    // of 360 is enough. From 350 to 10 gives -340, then +20; half of that way returns 360, as the
    // result is not wrapped back.
    float difference = std::fmod(toDegrees - fromDegrees, 360.0f);
    if (difference > 180.0f) difference -= 360.0f;
    if (difference < -180.0f) difference += 360.0f;
    return fromDegrees + difference * std::clamp(fraction, 0.0f, 1.0f);
}

void SmoothFollow::onLateFrame() {
    // An empty target is looked for again on each late frame until the scene has one.
    if (!target)
        target = scene().findWithTag(object().name() == "FootballCamera" ? "ball" : "Player");
    if (!target) return;
    const float seconds = static_cast<float>(frameTime());
    const glm::vec3 targetPosition = target->position();
    const float wantedYaw = target->eulerAngles().y;
    const float wantedHeight = targetPosition.y + height;
    // With damping 3 and a frame of 0.02 seconds, 0.06 of the remaining turn is made; a very long
    // frame stops at the wanted yaw instead of passing it.
    const float yaw = easeAngle(object().eulerAngles().y, wantedYaw, rotationDamping * seconds);
    const float currentHeight = glm::mix(object().position().y, wantedHeight,
                                         std::clamp(heightDamping * seconds, 0.0f, 1.0f));
    const glm::vec3 behind = rotationFromEuler({0.0f, yaw, 0.0f}) * kForward;
    glm::vec3 placed = targetPosition - behind * distance;
    placed.y = currentHeight;
    object().setPosition(placed);
    // Turned after the move, since the direction depends on the new position.
    object().lookAt(targetPosition);
}

void SmoothFollow::describe(ClassTable<SmoothFollow>& t) {
    t.field("target", &SmoothFollow::target);
    t.field("distance", &SmoothFollow::distance);
    t.field("height", &SmoothFollow::height);
    t.field("heightDamping", &SmoothFollow::heightDamping);
    t.field("rotationDamping", &SmoothFollow::rotationDamping);
}

}  // namespace longshot

#include "platform/core/space.h"

#include <cmath>

namespace longshot {

glm::quat rotationFromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative number can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec3 eulerFromRotation(const glm::quat& rotation) {
    // The matrix of Ry * Rx * Rz; m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: the Y and Z turns are one; give it all to Y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

glm::quat lookRotation(glm::vec3 direction, glm::vec3 up) {
    const float length = glm::length(direction);
    if (length < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 forward = direction / length;
    glm::vec3 right = glm::cross(up, forward);
    if (glm::length(right) < 1e-6f) {
        // Up and forward are parallel: any right at a right angle will do.
        right = glm::cross(kForward, forward);
        if (glm::length(right) < 1e-6f) right = kRight;
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, trueUp, forward));
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    const glm::vec3 offset = target - current;
    const float distance = glm::length(offset);
    if (distance <= maxDistance || distance < 1e-7f) return target;
    return current + offset / distance * maxDistance;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace longshot

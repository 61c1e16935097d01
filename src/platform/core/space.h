// Space conventions: Y up, +Z forward, X right. Euler angles are degrees applied Z, then X,
// then Y; read back they lie in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace longshot {

inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

glm::quat rotationFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromRotation(const glm::quat& rotation);

// The rotation whose forward is `direction` and whose up leans towards `up`.
glm::quat lookRotation(glm::vec3 direction, glm::vec3 up = kUp);

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
float moveTowards(float current, float target, float maxDelta);

// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

}  // namespace longshot

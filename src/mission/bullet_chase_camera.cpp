// The bullet camera's late step: the offset it wants, pulled in by what is in the way.
#include "mission/bullet_chase_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/physics.h"

namespace longshot {

void BulletChaseCamera::onCreate() {
    swungSeconds_ = 0.0f;
}

namespace {

// The offset a share `t` of the way round the bullet's path from `from` to `to`: the angle about
// the path, the distance from it and the height each move on their own, so the camera circles
// rather than cutting across.
glm::vec3 offsetRound(glm::vec3 from, glm::vec3 to, float t) {
    const float fromAngle = std::atan2(from.x, from.z);
    const float toAngle = std::atan2(to.x, to.z);
    const float angle = glm::mix(fromAngle, toAngle, t);
    const float radius =
        glm::mix(glm::length(glm::vec2(from.x, from.z)), glm::length(glm::vec2(to.x, to.z)), t);
    return {std::sin(angle) * radius, glm::mix(from.y, to.y, t), std::cos(angle) * radius};
}

}  // namespace

void BulletChaseCamera::onLateFrame() {
    Object* bullet = object().parent();
    if (!bullet) return;
    swungSeconds_ += static_cast<float>(world().realFrameTime());
    const float swing =
        swingSeconds > 0.0f ? std::clamp(swungSeconds_ / swingSeconds, 0.0f, 1.0f) : 1.0f;
    const float eased = glm::smoothstep(0.0f, 1.0f, swing);
    const glm::vec3 offset = offsetRound(swingFrom, chaseOffset, eased);
    const glm::vec3 origin = bullet->position();
    const glm::vec3 wanted = origin + bullet->right() * offset.x + bullet->up() * offset.y -
                             bullet->forward() * offset.z;
    glm::vec3 placed = wanted;
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) {
        const glm::vec3 line = wanted - origin;
        const float length = glm::length(line);
        if (length > 0.0f) {
            const glm::vec3 direction = line / length;
            if (auto hit = physics->rayCast(origin, direction, length + clearance))
                placed = origin + direction * std::max(hit->distance - clearance, 0.0f);
        }
    }
    object().setPosition(placed);
    // From the side it looks at the bullet, in the chase past it along its path; on the way the
    // view turns between the two, so the bullet stays in sight.
    const glm::vec3 ahead = origin + bullet->forward() * lookAhead - placed;
    const glm::vec3 toBullet = origin - placed;
    const glm::vec3 look = glm::length(toBullet) > 1e-4f
                               ? glm::mix(glm::normalize(toBullet), glm::normalize(ahead), eased)
                               : bullet->forward();
    object().lookAt(placed + look);
}

void BulletChaseCamera::describe(ClassTable<BulletChaseCamera>& t) {
    t.field("chaseOffset", &BulletChaseCamera::chaseOffset);
    t.field("swingFrom", &BulletChaseCamera::swingFrom);
    t.field("swingSeconds", &BulletChaseCamera::swingSeconds);
    t.field("lookAhead", &BulletChaseCamera::lookAhead);
    t.field("clearance", &BulletChaseCamera::clearance);
}

}  // namespace longshot

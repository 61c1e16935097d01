// The bullet camera's late step: the offset it wants, pulled in by what is in the way.
#include "mission/bullet_chase_camera.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace longshot {

void BulletChaseCamera::onCreate() {
    swungSeconds_ = 0.0f;
}

void BulletChaseCamera::onLateFrame() {
    Object* bullet = object().parent();
    if (!bullet) return;
    swungSeconds_ += static_cast<float>(world().realFrameTime());
    const float swing =
        swingSeconds > 0.0f ? std::clamp(swungSeconds_ / swingSeconds, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 offset = glm::mix(swingFrom, chaseOffset, glm::smoothstep(0.0f, 1.0f, swing));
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
    object().lookAt(origin + bullet->forward() * lookAhead);
}

void BulletChaseCamera::describe(ClassTable<BulletChaseCamera>& t) {
    t.field("chaseOffset", &BulletChaseCamera::chaseOffset);
    t.field("swingFrom", &BulletChaseCamera::swingFrom);
    t.field("swingSeconds", &BulletChaseCamera::swingSeconds);
    t.field("lookAhead", &BulletChaseCamera::lookAhead);
    t.field("clearance", &BulletChaseCamera::clearance);
}

}  // namespace longshot

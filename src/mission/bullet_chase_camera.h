// The camera that travels with the bullet: behind it and a little beside and above, looking
// past it along its path. While the launch holds the world almost still it circles in real time
// from the bullet's side, looking at the bullet, round to the chase, so the frozen moment reads
// as a move rather than a hang. It never stands inside a collider: something between it and the
// bullet pulls it in.
#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/behaviour.h"

namespace longshot {

class BulletChaseCamera : public Behaviour {
public:
    // Offsets in the bullet's frame: x beside (right), y above, z behind. The swing goes round
    // the bullet's path from `swingFrom` (at its side) to `chaseOffset`.
    glm::vec3 chaseOffset{0.18f, 0.07f, 0.9f};
    glm::vec3 swingFrom{0.6f, 0.12f, 0.0f};
    float swingSeconds = 2.5f;  // real seconds from the side view to the chase
    float lookAhead = 3.0f;     // units past the bullet the camera looks at
    float clearance = 0.12f;    // room kept before anything the camera would meet

    void onCreate() override;
    // After the bullet has moved.
    void onLateFrame() override;

    static void describe(ClassTable<BulletChaseCamera>& t);

private:
    float swungSeconds_ = 0.0f;
};

}  // namespace longshot

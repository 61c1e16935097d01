// Ragdoll rigs: the root of a ragdoll. They place its parts at the pose of the person it
// replaces (parts and person's parts agree by name), push it once at spawn, and tell whether
// it has come to rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace longshot {

template <class T>
class ClassTable;
class RigidBody;

class RagdollRig : public Component {
public:
    // World impulse given to the part named `impulsePart` at the first fixed step.
    glm::vec3 spawnImpulse{0.0f};
    std::string impulsePart = "Torso";

    // Puts every part at the world position and rotation of the object of the same name in
    // `source`'s tree (the person's model); parts without a match stay where they are.
    void matchPose(const Object& source);
    // The rigid bodies of the parts, in tree order.
    std::vector<RigidBody*> parts() const;
    RigidBody* part(std::string_view name) const;
    // Every part asleep, or slower than `speed` units (and radians) per second.
    bool settled(float speed = 0.05f) const;

    void onAttach() override;
    static void describe(ClassTable<RagdollRig>& t);

private:
    friend class PhysicsWorld;
    void giveSpawnImpulse();
};

}  // namespace longshot

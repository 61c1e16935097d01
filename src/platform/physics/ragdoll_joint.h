// Ragdoll joints: tie a body part's rigid body to the body it hangs from (its parent part),
// as a ball joint with cone and twist limits or as a hinge with an angle range.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace longshot {

template <class T>
class ClassTable;
class PhysicsWorld;
class RigidBody;
namespace physics_detail {
struct JointSlot;
}

class RagdollJoint : public Component {
public:
    // The body this part hangs from; when empty, the body of the nearest ancestor that has one.
    Ref<RigidBody> connectedBody;
    bool hinge = false;                // a hinge (elbow, knee) instead of a ball joint
    glm::vec3 anchor{0.0f};            // where the joint sits, in this object's units
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // this object's twist axis, or the hinge's axis
    // Ball joint: how far the part may swing off the twist axis (two ways) and twist about it.
    float swing1 = 30.0f;  // degrees
    float swing2 = 30.0f;
    float twist = 20.0f;
    // Hinge: the range of the part's turn about `axis`, relative to where it was built.
    float lowLimit = -90.0f;  // degrees
    float highLimit = 0.0f;

    // The body this joint ties to now, or null.
    RigidBody* connected() const;

    void onAttach() override;
    void onDetach() override;
    static void describe(ClassTable<RagdollJoint>& t);

private:
    friend class PhysicsWorld;

    // Remembers how this part sits on the connected object while the ragdoll is at rest, so
    // that the limits hold around the rest pose however the parts are posed later.
    void rememberRestPose();

    PhysicsWorld* physics_ = nullptr;
    physics_detail::JointSlot* slot_ = nullptr;
    bool restKnown_ = false;
    const void* restConnectedObject_ = nullptr;   // identity only, never followed
    glm::vec3 restOffset_{0.0f};                  // this object's origin in the connected frame
    glm::quat restTurn_{1.0f, 0.0f, 0.0f, 0.0f};  // this object's rotation in that frame
};

}  // namespace longshot

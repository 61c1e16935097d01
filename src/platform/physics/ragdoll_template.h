// Ragdoll descriptions and the template that builds a ragdoll from one: a tree of body parts,
// each a collider, a rigid body and a joint to its parent part. The standard one matches the
// standard person model part by part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace longshot {

struct RagdollJointLimits {
    bool hinge = false;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};                  // in the part's frame
    float swing1 = 0.0f, swing2 = 0.0f, twist = 0.0f;  // degrees, ball joints
    float lowLimit = 0.0f, highLimit = 0.0f;           // degrees, hinges
};

struct RagdollPartDescription {
    std::string name;
    std::string parent;        // the part it hangs from; empty for the root part
    glm::vec3 position{0.0f};  // its pivot (the joint), from the parent's pivot or the root
    ColliderShapeKind shape = ColliderShapeKind::Capsule;
    glm::vec3 center{0.0f};  // of the collider, from the pivot
    glm::vec3 size{0.0f};    // box sizes; spheres and capsules take x as radius, y as height
    float mass = 1.0f;
    RagdollJointLimits joint;  // unused on the root part
};

struct RagdollDescription {
    std::string name;
    std::vector<RagdollPartDescription> parts;  // parents before their children
    // Of every part's body.
    float drag = 0.0f;
    float angularDrag = 0.0f;
    float rollingFriction = 0.0f;
};

class RagdollTemplate : public Template {
public:
    explicit RagdollTemplate(RagdollDescription description);
    const std::string& name() const override { return description_.name; }
    // The root carries a RagdollRig; the parts are nested as the description says.
    Object& instantiate(Scene& scene, Object* parent) const override;

private:
    RagdollDescription description_;
};

}  // namespace longshot

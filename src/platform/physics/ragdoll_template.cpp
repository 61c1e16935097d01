// Building a ragdoll's objects, colliders, bodies and joints from its description.
#include "platform/physics/ragdoll_template.h"

#include <map>

#include "platform/core/log.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/physics/rigid_body.h"

namespace longshot {

namespace {
// The meaning of `size` depends on the shape: a box takes all three numbers, a sphere only x as
// its radius, a capsule x as radius and y as height. A capsule of size (0.1, 0.4, 0) is 0.1 in
// radius and 0.4 high.
void addCollider(Object& part, const RagdollPartDescription& description) {
    switch (description.shape) {
        case ColliderShapeKind::Box: {
            auto& box = part.add<BoxCollider>();
            box.setCenter(description.center);
            box.setSize(description.size);
            break;
        }
        case ColliderShapeKind::Sphere: {
            auto& sphere = part.add<SphereCollider>();
            sphere.setCenter(description.center);
            sphere.setRadius(description.size.x);
            break;
        }
        case ColliderShapeKind::Capsule: {
            auto& capsule = part.add<CapsuleCollider>();
            capsule.setCenter(description.center);
            capsule.setRadius(description.size.x);
            capsule.setHeight(description.size.y);
            break;
        }
    }
}

// `connectedBody` and `anchor` keep their defaults, so the joint sits at the part's own origin and
// ties to the nearest ancestor with a body. The object tree alone decides what is linked.
void addJoint(Object& part, const RagdollJointLimits& limits) {
    auto& joint = part.add<RagdollJoint>();
    joint.hinge = limits.hinge;
    joint.axis = limits.axis;
    joint.swing1 = limits.swing1;
    joint.swing2 = limits.swing2;
    joint.twist = limits.twist;
    joint.lowLimit = limits.lowLimit;
    joint.highLimit = limits.highLimit;
}
}  // namespace

RagdollTemplate::RagdollTemplate(RagdollDescription description)
    : description_(std::move(description)) {}

Object& RagdollTemplate::instantiate(Scene& scene, Object* parent) const {
    Object& root = scene.createObject(description_.name, parent);
    root.add<RagdollRig>();
    std::map<std::string, Object*, std::less<>> made;
    for (const RagdollPartDescription& description : description_.parts) {
        Object* hangsFrom = &root;
        if (!description.parent.empty()) {
            // Only parts already built are found, so a parent must be listed before its children.
            // Otherwise the part is logged and hangs from the root, without a joint.
            auto found = made.find(description.parent);
            if (found == made.end())
                logError("ragdoll " + description_.name + ": part " + description.name +
                         " hangs from " + description.parent + ", which comes later or not at all");
            else
                hangsFrom = found->second;
        }
        Object& part = scene.createObject(description.name, hangsFrom);
        // Placed before the joint is added, since the joint's rest offset is measured from this
        // position.
        part.setLocalPosition(description.position);
        addCollider(part, description);
        auto& body = part.add<RigidBody>();
        body.setMass(description.mass);
        body.setDrag(description_.drag);
        body.setAngularDrag(description_.angularDrag);
        body.setRollingFriction(description_.rollingFriction);
        // The root has no body of its own, so a joint here would search on above it and could tie
        // the ragdoll to whatever carries it.
        if (hangsFrom != &root) addJoint(part, description.joint);
        // With a repeated name, later children hang from the newest part.
        made[description.name] = &part;
    }
    return root;
}

}  // namespace longshot

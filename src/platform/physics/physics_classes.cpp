// Registration of the physics component classes that scene and template files may name.
#include "platform/physics/physics_classes.h"

#include "platform/physics/collider.h"
#include "platform/physics/ragdoll_joint.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/class_registry.h"

namespace longshot {

void registerPhysicsClasses(ClassRegistry& registry) {
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<RigidBody>("RigidBody");
    registry.add<RagdollJoint>("RagdollJoint");
    registry.add<RagdollRig>("RagdollRig");
}

}  // namespace longshot

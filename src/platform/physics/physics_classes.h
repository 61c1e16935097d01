// Registration of the physics component classes that scene and template files may name.
#pragma once

namespace longshot {

class ClassRegistry;

// BoxCollider, SphereCollider, CapsuleCollider, RigidBody, RagdollJoint, RagdollRig.
void registerPhysicsClasses(ClassRegistry& registry);

}  // namespace longshot

// Ragdoll joints: finding the connected body, the rest pose, and the Bullet constraint with
// its limits.
#include "platform/physics/ragdoll_joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/object.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/class_table.h"

namespace longshot {

using namespace physics_detail;

RigidBody* RagdollJoint::connected() const {
    if (connectedBody) return connectedBody.get();
    for (const Object* o = object().parent(); o; o = o->parent())
        if (RigidBody* body = o->get<RigidBody>()) return body;
    return nullptr;
}

void RagdollJoint::rememberRestPose() {
    const RigidBody* other = connected();
    if (!other) return;
    const Object& otherObject = other->object();
    const glm::quat otherTurn = otherObject.rotation();
    restConnectedObject_ = &otherObject;
    restOffset_ = glm::inverse(otherTurn) * (object().position() - otherObject.position());
    restTurn_ = glm::inverse(otherTurn) * object().rotation();
    restKnown_ = true;
}

void RagdollJoint::onAttach() {
    // Parts join the world as the ragdoll is made, before anyone poses them.
    rememberRestPose();
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->attach(*this);
}

void RagdollJoint::onDetach() {
    if (physics_) physics_->detach(*this);
}

void RagdollJoint::describe(ClassTable<RagdollJoint>& t) {
    t.field("connectedBody", &RagdollJoint::connectedBody);
    t.field("hinge", &RagdollJoint::hinge);
    t.field("anchor", &RagdollJoint::anchor);
    t.field("axis", &RagdollJoint::axis);
    t.field("swing1", &RagdollJoint::swing1);
    t.field("swing2", &RagdollJoint::swing2);
    t.field("twist", &RagdollJoint::twist);
    t.field("lowLimit", &RagdollJoint::lowLimit);
    t.field("highLimit", &RagdollJoint::highLimit);
}

void PhysicsWorld::Impl::buildJoint(Impl& w, JointSlot& slot) {
    RagdollJoint& joint = *slot.joint;
    RigidBody* ownBody = joint.object().get<RigidBody>();
    RigidBody* otherBody = joint.connected();
    BodySlot* own = ownBody ? slotOf(*ownBody) : nullptr;
    BodySlot* other = otherBody ? slotOf(*otherBody) : nullptr;
    if (!own || !other || own == other || !own->inWorld || !other->inWorld) return;
    if (!joint.restKnown_ || joint.restConnectedObject_ != &otherBody->object())
        joint.rememberRestPose();

    // The joint's frame in this object: at the anchor, its first axis along `axis`.
    const glm::vec3 axis =
        glm::length(joint.axis) > 1e-6f ? glm::normalize(joint.axis) : glm::vec3(0, 1, 0);
    const Object& part = joint.object();
    const glm::vec3 anchor =
        glm::inverse(part.rotation()) * (part.transformPoint(joint.anchor) - part.position());
    const btTransform inOwnObject(toBullet(glm::rotation(glm::vec3(1, 0, 0), axis)),
                                  toBullet(anchor));
    const btTransform ownInOther(toBullet(joint.restTurn_), toBullet(joint.restOffset_));
    const btTransform frameOwn = own->centerOfMass.inverse() * inOwnObject;
    const btTransform frameOther = other->centerOfMass.inverse() * ownInOther * inOwnObject;

    // Bullet's six-axis joint holds still better than its cone-twist one. The connected body
    // comes first, so that the angles measured are this part's turns on it.
    auto tie = std::make_unique<btGeneric6DofSpring2Constraint>(*other->rigid, *own->rigid,
                                                                frameOther, frameOwn);
    tie->setLinearLowerLimit(btVector3(0, 0, 0));
    tie->setLinearUpperLimit(btVector3(0, 0, 0));
    if (joint.hinge) {
        tie->setAngularLowerLimit(btVector3(glm::radians(joint.lowLimit), 0, 0));
        tie->setAngularUpperLimit(btVector3(glm::radians(joint.highLimit), 0, 0));
    } else {
        const glm::vec3 range = glm::radians(glm::vec3(joint.twist, joint.swing2, joint.swing1));
        tie->setAngularLowerLimit(toBullet(-range));
        tie->setAngularUpperLimit(toBullet(range));
    }
    slot.constraint = std::move(tie);
    // Linked parts overlap at the joint; they must not push each other apart.
    w.dynamics.addConstraint(slot.constraint.get(), true);
    slot.own = own;
    slot.connected = other;
}

}  // namespace longshot

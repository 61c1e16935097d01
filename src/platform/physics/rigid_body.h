// Rigid bodies: objects moved by the simulation (gravity, forces, collisions) or, when
// kinematic, moved by the game and pushing others. A body is made of the solid colliders on
// its own object; a dynamic body writes its simulated pose back to the object every fixed step.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace longshot {

template <class T>
class ClassTable;
class PhysicsWorld;
namespace physics_detail {
struct BodySlot;
}

class RigidBody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float mass);  // above 0; anything else is refused with a warning
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    // Damping of the linear and the angular velocity, 0 for none.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    // Resistance of round shapes to rolling and spinning on what they lie on, 0 for none.
    float rollingFriction() const { return rollingFriction_; }
    void setRollingFriction(float friction);

    // Units per second, and radians per second about each world axis.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 velocity);

    // An impulse changes the velocity at once.
    void addImpulse(glm::vec3 impulse);

    // The simulation has put the body to rest (it wakes when touched or pushed), or the ragdoll
    // it is a part of lies frozen at rest (the same; see PhysicsWorld).
    bool sleeping() const;

    void setEnabled(bool on) override;
    void onAttach() override;
    void onDetach() override;
    void onMoved() override;
    void onShownChanged() override;
    bool hearsMoves() const override { return true; }
    static void describe(ClassTable<RigidBody>& t);

private:
    friend class PhysicsWorld;
    // A push or a change of settings brings a frozen ragdoll back into the simulation first.
    void wakeIfFrozen();
    // A setting the simulation holds changed: it is handed over at the next sync.
    void settingsChanged();

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float rollingFriction_ = 0.0f;
    // What is asked for while the body is not in the simulation, handed over when it enters.
    std::optional<glm::vec3> pendingVelocity_;
    std::optional<glm::vec3> pendingAngularVelocity_;
    glm::vec3 pendingImpulse_{0.0f};

    PhysicsWorld* physics_ = nullptr;
    physics_detail::BodySlot* slot_ = nullptr;
};

}  // namespace longshot

// Ragdoll rigs: posing the parts like the person they replace, the push at spawn, and rest.
#include "platform/physics/ragdoll_rig.h"

#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/class_table.h"

namespace longshot {

namespace {
// Searches depth first, the object itself before its children, so of several objects sharing a
// name the first in tree order wins. Null when none has it.
const Object* findByName(const Object& tree, std::string_view name) {
    if (tree.name() == name) return &tree;
    for (std::size_t i = 0; i < tree.childCount(); ++i)
        if (const Object* found = findByName(*tree.child(i), name)) return found;
    return nullptr;
}

// Each part looks through the whole source tree, not just below its parent's match, so the two
// trees may nest differently as long as the names agree.
void matchTree(Object& part, const Object& source) {
    if (const Object* match = findByName(source, part.name())) {
        part.setPosition(match->position());
        part.setRotation(match->rotation());
    }
    // Parents first, so that children land where their own match is.
    for (std::size_t i = 0; i < part.childCount(); ++i) matchTree(*part.child(i), source);
}
}  // namespace

// Starts at the children, so the rig's own object is neither matched nor moved.
void RagdollRig::matchPose(const Object& source) {
    for (std::size_t i = 0; i < object().childCount(); ++i) matchTree(*object().child(i), source);
}

std::vector<RigidBody*> RagdollRig::parts() const {
    std::vector<RigidBody*> bodies;
    object().collectInChildren(bodies);
    return bodies;
}

RigidBody* RagdollRig::part(std::string_view name) const {
    const Object* found = findByName(object(), name);
    return found ? found->get<RigidBody>() : nullptr;
}

// Without any parts the answer is true.
bool RagdollRig::settled(float speed) const {
    for (const RigidBody* body : parts()) {
        if (body->sleeping()) continue;
        // Lengths are compared, not components: at 0.05, a velocity of (0.04, 0.04, 0) has length
        // 0.057 and still counts as moving.
        if (glm::length(body->velocity()) > speed || glm::length(body->angularVelocity()) > speed)
            return false;
    }
    return true;
}

void RagdollRig::giveSpawnImpulse() {
    if (spawnImpulse == glm::vec3(0.0f)) return;
    // The push is dropped when no object has that name or the one found carries no body.
    if (RigidBody* body = part(impulsePart)) body->addImpulse(spawnImpulse);
}

void RagdollRig::onAttach() {
    // The push has to wait: RagdollTemplate adds the rig before it creates any part, so a search
    // for `impulsePart` this early could find nothing.
    if (PhysicsWorld* physics = PhysicsWorld::of(world())) physics->startLater(*this);
}

void RagdollRig::describe(ClassTable<RagdollRig>& t) {
    t.field("spawnImpulse", &RagdollRig::spawnImpulse);
    t.field("impulsePart", &RagdollRig::impulsePart);
}

}  // namespace longshot

// Ragdolls coming to rest: each is watched from its spawn until every part sleeps or has stayed
// put for as long as Bullet waits before it puts a body to sleep, then frozen: its bodies and
// joints leave the simulation and its colliders stand as still ones where the parts lie, so a
// body lying in the street costs no more than a crate. The game pushing a part, or a moving
// body reaching one, wakes the whole ragdoll again.
#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll_rig.h"
#include "platform/physics/rigid_body.h"

namespace longshot {

using namespace physics_detail;

namespace {

constexpr double kRestSeconds = 0.3;
// What no one sees at any distance the rifle shows: half a centimetre, a degree.
constexpr btScalar kRestDistance = 0.005f;
constexpr btScalar kRestTurnRadians = 0.0174533f;

bool visiblyMoved(const btTransform& from, const btTransform& to) {
    if (from.getOrigin().distance2(to.getOrigin()) > kRestDistance * kRestDistance) return true;
    return from.getRotation().angleShortestPath(to.getRotation()) > kRestTurnRadians;
}

bool overlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB,
             const btVector3& maxB) {
    return minA.x() <= maxB.x() && maxA.x() >= minB.x() && minA.y() <= maxB.y() &&
           maxA.y() >= minB.y() && minA.z() <= maxB.z() && maxA.z() >= minB.z();
}

// The parts of the rig once every one of them is in the simulation; none before.
std::vector<BodySlot*> partsInWorld(const RagdollRig& rig) {
    std::vector<BodySlot*> parts;
    for (RigidBody* body : rig.parts()) {
        BodySlot* slot = PhysicsWorld::Impl::slotOf(*body);
        if (!slot || !slot->inWorld) return {};
        parts.push_back(slot);
    }
    return parts;
}

using Box = std::pair<btVector3, btVector3>;  // smallest and largest corner

// The boxes of the bodies moving in the simulation now.
std::vector<Box> movingBodies(const PhysicsWorld::Impl& w) {
    std::vector<Box> boxes;
    for (const auto& body : w.bodies) {
        if (!body->inWorld || !body->rigid->isActive()) continue;
        Box box;
        body->rigid->getAabb(box.first, box.second);
        boxes.push_back(box);
    }
    return boxes;
}

// The boxes of the colliders standing where the frozen ragdoll's parts lie.
std::vector<Box> lyingBoxes(const RigWatch& watch) {
    std::vector<Box> boxes;
    for (const BodySlot* part : watch.parts) {
        for (const auto& component : part->body->object().components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            const ColliderSlot* slot = collider ? PhysicsWorld::Impl::slotOf(*collider) : nullptr;
            if (!slot || !slot->alone) continue;
            const btBroadphaseProxy* proxy = slot->alone->getBroadphaseHandle();
            boxes.emplace_back(proxy->m_aabbMin, proxy->m_aabbMax);
        }
    }
    return boxes;
}

// Whether one of the moving bodies' boxes reaches one of the frozen ragdoll's.
bool reached(RigWatch& watch, const std::vector<Box>& moving) {
    if (watch.lying.empty()) watch.lying = lyingBoxes(watch);
    for (const Box& part : watch.lying)
        for (const Box& body : moving)
            if (overlap(part.first, part.second, body.first, body.second)) return true;
    return false;
}

}  // namespace

void PhysicsWorld::watch(RagdollRig& rig) {
    auto watch = std::make_unique<RigWatch>();
    watch->rig = &rig;
    impl_->rigs.push_back(std::move(watch));
}

void PhysicsWorld::freeze(RigWatch& watch, bool frozen) {
    watch.frozen = frozen;
    watch.stillFor = 0.0;
    watch.lying.clear();
    for (BodySlot* part : watch.parts) {
        part->frozen = frozen;
        markCollidersOf(*impl_, *part->body);
    }
    impl_->membersChanged = true;
}

void PhysicsWorld::forget(BodySlot& part) {
    RigWatch* watch = part.rig;
    if (!watch) return;
    // A part removed or destroyed: the rest of the ragdoll is watched no more.
    if (watch->frozen) freeze(*watch, false);
    for (BodySlot* other : watch->parts) other->rig = nullptr;
    watch->parts.clear();
    watch->rig = nullptr;
}

void PhysicsWorld::settleRigs(double stepSeconds) {
    Impl& w = *impl_;
    std::erase_if(w.rigs, [](const auto& watch) { return !watch->rig; });
    for (auto& watch : w.rigs) {
        if (watch->frozen) continue;
        if (watch->parts.empty()) {
            watch->parts = partsInWorld(*watch->rig);
            for (BodySlot* part : watch->parts) {
                part->rig = watch.get();
                watch->still.push_back(part->rigid->getWorldTransform());
            }
            continue;
        }
        bool asleep = true;
        bool moved = false;
        for (std::size_t i = 0; i < watch->parts.size(); ++i) {
            const BodySlot& part = *watch->parts[i];
            if (!part.inWorld) continue;
            asleep = asleep && !part.rigid->isActive();
            moved = moved || visiblyMoved(watch->still[i], part.rigid->getWorldTransform());
        }
        if (moved) {
            for (std::size_t i = 0; i < watch->parts.size(); ++i)
                watch->still[i] = watch->parts[i]->rigid->getWorldTransform();
            watch->stillFor = 0.0;
        } else {
            watch->stillFor += stepSeconds;
        }
        if (asleep || watch->stillFor >= kRestSeconds) freeze(*watch, true);
    }
}

void PhysicsWorld::wakeRigsReached() {
    Impl& w = *impl_;
    const bool anyFrozen =
        std::any_of(w.rigs.begin(), w.rigs.end(), [](const auto& watch) { return watch->frozen; });
    if (!anyFrozen) return;
    const std::vector<Box> moving = movingBodies(w);
    if (moving.empty()) return;
    for (auto& watch : w.rigs)
        if (watch->frozen && reached(*watch, moving)) freeze(*watch, false);
}

void PhysicsWorld::wake(RigidBody& body) {
    BodySlot* slot = body.slot_;
    if (slot && slot->rig && slot->rig->frozen) freeze(*slot->rig, false);
}

}  // namespace longshot

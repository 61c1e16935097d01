// Trigger contacts: each step a trigger volume is swept from its pose of the last step to its
// pose now and tested where it stands, so a small fast volume cannot pass through a thin
// collider between steps; what it begins to touch is told to the behaviours afterwards.
#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/physics/physics_internals.h"
#include "platform/physics/physics_world.h"

namespace longshot {

using namespace physics_detail;

namespace {

struct Touch {
    ColliderSlot* collider;
    float when;  // fraction of the step at which the touch began
};

void note(std::vector<Touch>& touches, ColliderSlot* collider, float when) {
    if (!collider) return;
    for (Touch& touch : touches)
        if (touch.collider == collider) {
            touch.when = std::min(touch.when, when);
            return;
        }
    touches.push_back({collider, when});
}

// A trigger touches every collider in the world except those of its own object.
bool touchable(const ColliderSlot& trigger, const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != trigger.alone.get() && objectOf(object) != &trigger.collider->object();
}

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const ColliderSlot& trigger, std::vector<Touch>& touches)
        : trigger(trigger), touches(touches) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return touchable(trigger, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        note(touches, colliderAt(result.m_hitCollisionObject, child), result.m_hitFraction);
        return m_closestHitFraction;  // unchanged, so that every collider on the way is found
    }

    const ColliderSlot& trigger;
    std::vector<Touch>& touches;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const ColliderSlot& trigger, std::vector<Touch>& touches, float when)
        : trigger(trigger), touches(touches), when(when) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return touchable(trigger, proxy);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() > 0) return 0;  // near, not touching
        const btCollisionObjectWrapper* other =
            first->getCollisionObject() == trigger.alone.get() ? second : first;
        // For a body's part the wrapper carries the part's own shape.
        note(touches, static_cast<ColliderSlot*>(other->getCollisionShape()->getUserPointer()),
             when);
        return 0;
    }

    const ColliderSlot& trigger;
    std::vector<Touch>& touches;
    float when;
};

std::vector<Touch> touchesOf(btDiscreteDynamicsWorld& dynamics, ColliderSlot& trigger) {
    std::vector<Touch> touches;
    const btTransform now = trigger.alone->getWorldTransform();
    const bool moved = trigger.lastStepPose && !(*trigger.lastStepPose == now);
    if (moved) {
        SweepCallback sweep(trigger, touches);
        dynamics.convexSweepTest(trigger.shape.get(), *trigger.lastStepPose, now, sweep);
    }
    // Where it stands now; on its first step that is all there is.
    OverlapCallback overlap(trigger, touches, moved ? 1.0f : 0.0f);
    dynamics.contactTest(trigger.alone.get(), overlap);
    trigger.lastStepPose = now;
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& a, const Touch& b) { return a.when < b.when; });
    return touches;
}

// Tells the behaviours on `to` that are still on it and active when their turn comes.
void tell(Object& to, const Contact& contact) {
    std::vector<Ref<Behaviour>> listeners;
    for (const auto& component : to.components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            listeners.emplace_back(behaviour);
    for (const Ref<Behaviour>& listener : listeners) {
        Behaviour* behaviour = listener.get();
        if (!behaviour || !behaviour->isActive()) continue;
        const auto& now = to.components();
        const bool stillThere = std::any_of(
            now.begin(), now.end(), [behaviour](const auto& c) { return c.get() == behaviour; });
        if (stillThere) behaviour->onContact(contact);
    }
}

}  // namespace

void PhysicsWorld::reportContacts() {
    struct Began {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    std::vector<Began> began;
    for (ColliderSlot* slot : impl_->triggers) {
        ColliderSlot& trigger = *slot;
        std::vector<std::uint64_t> touching;
        for (const Touch& touch : touchesOf(impl_->dynamics, trigger)) {
            touching.push_back(touch.collider->id);
            if (std::find(trigger.touching.begin(), trigger.touching.end(), touch.collider->id) ==
                trigger.touching.end())
                began.push_back({trigger.collider, touch.collider->collider});
        }
        trigger.touching = std::move(touching);
    }

    // Listeners may hide, switch off, remove or destroy anything; each contact is checked
    // again when its turn comes.
    auto stillIn = [](const Collider* c) { return c && c->physics_ && c->active(); };
    for (const Began& contact : began) {
        if (!stillIn(contact.trigger.get()) || !stillIn(contact.other.get())) continue;
        Collider& trigger = *contact.trigger;
        Collider& other = *contact.other;
        tell(trigger.object(), Contact{&other.object(), &other});
        // A solid collider hears of the volume too; two triggers each report their own.
        if (!other.trigger() && stillIn(contact.trigger.get()) && stillIn(contact.other.get()))
            tell(other.object(), Contact{&trigger.object(), &trigger});
    }
}

}  // namespace longshot

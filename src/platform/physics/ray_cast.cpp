// Ray casts: the closest solid collider along a ray, on the asked-for layers.
#include <cmath>

#include "platform/physics/physics_internals.h"
#include "platform/physics/physics_world.h"

namespace longshot {

using namespace physics_detail;

namespace {

// Beyond this Bullet's single precision no longer places hits well.
constexpr float kLongestRay = 1.0e6f;

// The full mask also accepts objects whose layer lies outside 0 to 31. For other masks the range
// is checked first, since shifting by a negative count or by 32 and more is undefined. Layer 3
// with mask 8 passes (8 >> 3 is 1); with mask 4 it gives 0.
bool onLayers(const Object& object, std::uint32_t layerMask) {
    if (layerMask == kAllLayers) return true;
    return object.layer >= 0 && object.layer < 32 && (layerMask >> object.layer) & 1u;
}

struct ClosestSolidHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestSolidHit(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask(layerMask) {}

    // Replaces Bullet's own group and mask test. The user index must be checked before the cast,
    // as the user pointer leads to a ColliderSlot only for that kind.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == static_cast<int>(SlotKind::Collider) &&
            static_cast<const ColliderSlot*>(object->getUserPointer())->key.trigger)
            return false;
        return onLayers(*objectOf(object), layerMask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // Bullet only calls with hits closer than the closest so far; the last one stands.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // The base class stores the hit and returns its fraction, which shortens the ray for the
        // rest of the search.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    std::uint32_t layerMask;
    // Which child of a compound shape was hit, or -1 when Bullet names none.
    int childIndex = -1;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::rayCast(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask) {
    const float length = glm::length(direction);
    // The negated comparisons also turn away NaN. An infinite `maxDistance` passes here and is cut
    // down on the next line.
    if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return std::nullopt;
    maxDistance = std::min(maxDistance, kLongestRay);
    // Colliders may have moved since the last step, so the simulation catches up before the ray is
    // tested.
    syncIfChanged();

    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction / length * maxDistance);
    ClosestSolidHit closest(from, to, layerMask);
    impl_->dynamics.rayTest(from, to, closest);
    if (!closest.hasHit()) return std::nullopt;
    // A body can be made of several colliders, so the child index is needed to tell which one was
    // hit.
    ColliderSlot* slot = colliderAt(closest.m_collisionObject, closest.childIndex);
    if (!slot) return std::nullopt;

    RayHit hit;
    hit.collider = slot->collider;
    hit.object = &slot->collider->object();
    hit.point = toGlm(closest.m_hitPointWorld);
    hit.normal = toGlm(closest.m_hitNormalWorld.normalized());
    // The fraction is of the shortened length, so `maxDistance` must be the clamped value: 0.25
    // along a ray of 10 is 2.5.
    hit.distance = closest.m_closestHitFraction * maxDistance;
    return hit;
}

}  // namespace longshot

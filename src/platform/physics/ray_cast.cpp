// Ray casts: the closest solid collider along a ray, on the asked-for layers; the answers of the
// last few rays kept while nothing comes, goes or moves where they pass.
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

constexpr std::size_t kKeptRays = 4;
// Boxes are widened by this much before they are said to miss a kept ray.
constexpr btScalar kKeptRayMargin = 0.01f;

bool segmentTouchesBox(const btVector3& from, const btVector3& to, btVector3 min, btVector3 max) {
    const btVector3 margin(kKeptRayMargin, kKeptRayMargin, kKeptRayMargin);
    min -= margin;
    max += margin;
    btScalar enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar along = to[axis] - from[axis];
        if (std::abs(along) < 1e-12f) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        btScalar near = (min[axis] - from[axis]) / along;
        btScalar far = (max[axis] - from[axis]) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

namespace physics_detail {

void forgetRaysThrough(PhysicsWorld::Impl& w, const btCollisionObject& object) {
    if (w.keptRays.empty()) return;
    if (object.getUserIndex() == static_cast<int>(SlotKind::Collider) &&
        static_cast<const ColliderSlot*>(object.getUserPointer())->key.trigger)
        return;
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    std::erase_if(w.keptRays, [&](const KeptRay& ray) {
        return segmentTouchesBox(ray.from, ray.reachedTo, proxy->m_aabbMin, proxy->m_aabbMax);
    });
}

}  // namespace physics_detail

std::optional<RayHit> PhysicsWorld::rayCast(glm::vec3 origin, glm::vec3 direction,
                                            float maxDistance, std::uint32_t layerMask) {
    const float length = glm::length(direction);
    if (!(length > 1e-6f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return std::nullopt;
    maxDistance = std::min(maxDistance, kLongestRay);
    syncIfChanged();

    const btVector3 from = toBullet(origin);
    const btVector3 to = toBullet(origin + direction / length * maxDistance);
    std::vector<KeptRay>& kept = impl_->keptRays;
    for (const KeptRay& ray : kept)
        if (ray.from == from && ray.to == to && ray.layerMask == layerMask) return ray.hit;

    ClosestSolidHit closest(from, to, layerMask);
    impl_->dynamics.rayTest(from, to, closest);
    std::optional<RayHit> hit;
    if (closest.hasHit()) {
        if (ColliderSlot* slot = colliderAt(closest.m_collisionObject, closest.childIndex)) {
            hit.emplace();
            hit->collider = slot->collider;
            hit->object = &slot->collider->object();
            hit->point = toGlm(closest.m_hitPointWorld);
            hit->normal = toGlm(closest.m_hitNormalWorld.normalized());
            hit->distance = closest.m_closestHitFraction * maxDistance;
        }
    }
    // Nothing beyond the hit can change the answer; a change before it can, or one of the hit
    // collider itself (whose box holds the hit point).
    const btVector3 reachedTo =
        closest.hasHit() ? closest.m_hitPointWorld + (to - from).normalized() * kKeptRayMargin : to;
    if (kept.size() == kKeptRays) kept.pop_back();
    kept.insert(kept.begin(), KeptRay{from, to, layerMask, hit, reachedTo});
    return hit;
}

}  // namespace longshot

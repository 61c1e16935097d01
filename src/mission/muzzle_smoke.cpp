/*
 * Plays a short smoke effect by moving, scaling and fading the object's children. Creation records
 * each child's resting state and hides it; each frame then watches the flash, advances one shared
 * age and poses the children from it. Records and children are matched by index, so the order of
 * the children must not change after creation.
 */
#include "mission/muzzle_smoke.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/behaviour.h"
#include "platform/runtime/render.h"

namespace longshot {

void MuzzleSmoke::onCreate() {
    puffs_.clear();
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object& child = *object().child(i);
        const MeshRenderer* mesh = child.get<MeshRenderer>();
        puffs_.push_back({child.localPosition(), child.localScale(), mesh ? mesh->color : Color{}});
        child.setShown(false);
    }
}

void MuzzleSmoke::onFrame() {
    const bool flashShown = flash && flash->shown();
    // Only the change from hidden to shown restarts the smoke, so a flash lasting several frames
    // counts once.
    if (flashShown && !flashWasShown_) age_ = 0.0f;
    flashWasShown_ = flashShown;
    if (age_ < 0.0f) return;
    age_ += static_cast<float>(frameTime());
    // A duration of zero or less counts as already over, which avoids the division.
    const float t = seconds > 0.0f ? age_ / seconds : 1.0f;
    if (t >= 1.0f) {
        age_ = -1.0f;
        for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i)->setShown(false);
        return;
    }
    show(t);
}

// Halfway through, at t 0.5, the puffs are 0.875 of the way out and at a quarter of their recorded
// opacity.
void MuzzleSmoke::show(float t) {
    // Out fast, then hanging: the gas leaves the muzzle at speed and slows in the air.
    const float out = 1.0f - std::pow(1.0f - t, 3.0f);
    // Thick at once, thinning to nothing.
    const float density = std::min(1.0f, t * 10.0f) * (1.0f - t) * (1.0f - t);
    for (std::size_t i = 0; i < puffs_.size() && i < object().childCount(); ++i) {
        Object& child = *object().child(i);
        const Puff& puff = puffs_[i];
        child.setShown(true);
        child.setLocalPosition(puff.place * out);
        child.setLocalScale(puff.scale * glm::mix(startScale, 1.0f, out));
        if (MeshRenderer* mesh = child.get<MeshRenderer>()) {
            mesh->color = puff.colour;
            mesh->color.a = static_cast<std::uint8_t>(std::lround(puff.colour.a * density));
        }
    }
}

void MuzzleSmoke::describe(ClassTable<MuzzleSmoke>& t) {
    t.field("flash", &MuzzleSmoke::flash);
    t.field("seconds", &MuzzleSmoke::seconds);
    t.field("startScale", &MuzzleSmoke::startScale);
}

}  // namespace longshot

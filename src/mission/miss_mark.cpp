// The miss mark: its size on the screen, its puff and its fading.
#include "mission/miss_mark.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace longshot {

namespace {

// How far the copy stands out of what it struck: a share of the way from the view.
constexpr float kStandOff = 0.2f;

}  // namespace

std::vector<MissMark::Tint> MissMark::tintsOf(const Ref<Object>& part) {
    std::vector<Tint> tints;
    if (!part) return tints;
    std::vector<MeshRenderer*> renderers;
    part->collectInChildren(renderers);
    for (MeshRenderer* renderer : renderers)
        tints.push_back({renderer, renderer->color.a / 255.0f});
    return tints;
}

void MissMark::fade(std::vector<Tint>& tints, float share) {
    for (Tint& tint : tints)
        if (tint.renderer)
            tint.renderer->color.a = static_cast<std::uint8_t>(
                std::lround(255.0f * tint.alpha * std::clamp(share, 0.0f, 1.0f)));
}

void MissMark::onSceneStart() {
    struck_ = object().position();
    age = 0.0f;
    puffTints_ = tintsOf(puff);
    dotTints_ = tintsOf(dot);
}

void MissMark::keepOnScreen(const Camera& view) {
    const Object& eye = view.object();
    const glm::vec3 fromEye = struck_ - eye.position();
    const float distance = glm::length(fromEye);
    if (distance <= view.nearClip) return;
    // Out of what it struck towards the view, on the line of sight to the point so that it is
    // seen just there: the ground or a wall seen aslant does not cut it then.
    const float standing = std::max(view.nearClip, distance * (1.0f - kStandOff));
    object().setPosition(eye.position() + fromEye * (standing / distance));
    // The height the screen spans at that distance.
    const float spanned = 2.0f * standing * std::tan(glm::radians(view.fieldOfView) / 2.0f);
    object().setLocalScale(glm::vec3(screenShare * spanned));
    object().setRotation(eye.rotation());
}

void MissMark::onLateFrame() {
    age += static_cast<float>(frameTime());
    if (age >= lifeSeconds) {
        scene().destroy(object());
        return;
    }
    if (const Object* eye = scene().findWithTag("GPCamera"))
        if (const Camera* view = eye->get<Camera>()) keepOnScreen(*view);
    const float puffed = std::min(1.0f, age / puffSeconds);
    if (puff) {
        // Quick at first, as dust thrown up is.
        const float swell =
            puffStart + (1.0f - puffStart) * (1.0f - (1.0f - puffed) * (1.0f - puffed));
        puff->setLocalScale(glm::vec3(swell));
        setShown(puff, puffed < 1.0f);
    }
    // Thick for most of its swelling, thinning out at the end.
    fade(puffTints_, 1.0f - puffed * puffed);
    fade(dotTints_, (lifeSeconds - age) / fadeSeconds);
}

void MissMark::describe(ClassTable<MissMark>& t) {
    t.field("puff", &MissMark::puff);
    t.field("dot", &MissMark::dot);
    t.field("screenShare", &MissMark::screenShare);
    t.field("puffStart", &MissMark::puffStart);
    t.field("puffSeconds", &MissMark::puffSeconds);
    t.field("lifeSeconds", &MissMark::lifeSeconds);
    t.field("fadeSeconds", &MissMark::fadeSeconds);
    t.field("age", &MissMark::age);
}

}  // namespace longshot

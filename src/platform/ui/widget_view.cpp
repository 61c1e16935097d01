// Laying out a canvas: anchored rectangles, scales, pop-up fades and strip clipping, in tree
// order.
#include "platform/ui/widget_view.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/covered_by.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/touch_target.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

namespace {

// A widget's own space: its pivot sits at `origin` on the screen; one canvas unit of it is
// `scale` pixels; its rectangle is `size` units around the pivot.
struct Frame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.0f};
    float rotation = 0.0f;
    float alpha = 1.0f;
    float textScale = 1.0f;
    std::optional<ScreenRect> clip;

    glm::vec2 localMin() const { return -pivot * size; }
    ScreenRect screenRect() const {
        const glm::vec2 a = origin + scale * localMin();
        const glm::vec2 b = origin + scale * (localMin() + size);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

template <class T>
T* enabledComponent(const Object& object) {
    T* found = object.get<T>();
    return found && found->enabled() ? found : nullptr;
}

Color multiplied(Color a, Color b) {
    // Most tints are white, and every channel comes back from its trip through a float times
    // one as it went in: the tints of every frame skip the sums.
    if (b == Color{}) return a;
    if (a == Color{}) return b;
    return Color::fromVec4(a.toVec4() * b.toVec4());
}

Frame childFrame(const Frame& parent, const Object& object) {
    Frame frame = parent;
    if (const WidgetRect* r = object.get<WidgetRect>()) {
        const glm::vec2 anchorBox = (r->anchorMax - r->anchorMin) * parent.size;
        const glm::vec2 pivotInParent =
            parent.localMin() + glm::mix(r->anchorMin, r->anchorMax, r->pivot) * parent.size +
            r->position;
        frame.origin = parent.origin + turned(parent.scale * pivotInParent, parent.rotation);
        frame.size = glm::max(anchorBox + r->size, glm::vec2(0.0f));
        frame.pivot = r->pivot;
    }
    float popUpScale = 1.0f;
    if (const PopUp* popUp = object.get<PopUp>()) {
        popUpScale = popUp->scale();
        frame.alpha *= popUp->alpha();
    }
    if (const TouchTarget* target = enabledComponent<TouchTarget>(object))
        popUpScale *= target->drawScale();
    frame.scale *= glm::vec2(object.localScale()) * popUpScale;
    // Most widgets are not turned at all: the Euler angles' trigonometry is kept for those that
    // are.
    if (object.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        frame.rotation += object.localEulerAngles().z;
    return frame;
}

void addView(const Canvas& canvas, Object& object, const Frame& frame, int parent,
             std::vector<WidgetView>& out) {
    WidgetView view;
    view.object = &object;
    view.canvas = &canvas;
    view.parent = parent;
    view.rect = frame.screenRect();
    view.pivot = frame.origin;
    view.pixelsPerUnit = glm::abs(frame.scale);
    view.textScale = frame.textScale;
    view.rotation = frame.rotation;
    view.alpha = frame.alpha;
    view.clip = frame.clip;
    view.image = enabledComponent<Image>(object);
    view.label = enabledComponent<Label>(object);
    view.target = enabledComponent<TouchTarget>(object);
    view.catchesTouches = view.target || (view.image && view.image->blocksTouches);
    out.push_back(view);
}

void layoutChildren(const Canvas& canvas, Object& object, const Frame& frame, int index,
                    std::vector<WidgetView>& out) {
    Frame inner = frame;
    if (TouchTarget* target = out[index].target) {
        target->arrange(frame.size);
        // A target may have moved its own parts; its tint may follow a state set by code. The
        // tint reaches its children too: a disabled button's label and icon fade with it.
        out[index].targetTint = target->tint();
        out[index].tint = multiplied(out[index].tint, out[index].targetTint);
    } else if (const Button* off = object.get<Button>()) {
        // A button switched off takes no touch: it looks as one that cannot be pressed.
        out[index].tint = multiplied(out[index].tint, off->disabledTint);
    }
    if (const ScrollStrip* strip = enabledComponent<ScrollStrip>(object); strip && strip->clips)
        inner.clip = inner.clip ? inner.clip->intersect(out[index].rect) : out[index].rect;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Object& child = *object.child(i);
        if (!child.shown()) continue;
        if (const CoveredBy* cover = enabledComponent<CoveredBy>(child); cover && cover->covered())
            continue;
        const Frame childAt = childFrame(inner, child);
        addView(canvas, child, childAt, index, out);
        out.back().tint = out[index].tint;
        layoutChildren(canvas, child, childAt, static_cast<int>(out.size()) - 1, out);
    }
}

}  // namespace

glm::vec2 turned(glm::vec2 offset, float degrees) {
    if (degrees == 0.0f) return offset;
    const float angle = glm::radians(degrees);
    const float c = std::cos(angle), s = std::sin(angle);
    return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

glm::vec2 WidgetView::drawnAt(glm::vec2 point) const {
    return pivot + turned(point - pivot, rotation);
}

void refreshTints(std::vector<WidgetView>& views, TintRefresh& refresh) {
    if (!refresh.standing) {
        refresh.targets.clear();
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i].target) refresh.targets.push_back(i);
    }
    bool changed = !refresh.standing;
    for (const std::size_t i : refresh.targets) {
        const Color now = views[i].target->tint();
        changed = changed || now != views[i].targetTint;
        views[i].targetTint = now;
    }
    // Most frames: no target's tint moved since the tints were last taken.
    if (!changed) return;
    // Parents come before their children, so each view inherits a tint already refreshed.
    for (WidgetView& view : views) {
        view.tint = view.parent >= 0 ? views[view.parent].tint : Color{};
        if (view.target) view.tint = multiplied(view.tint, view.targetTint);
    }
    refresh.standing = true;
}

void layoutCanvas(Canvas& canvas, glm::vec2 screenSize, std::vector<WidgetView>& out,
                  float textScale) {
    Frame root;
    root.textScale = textScale;
    root.scale = glm::vec2(canvas.scaleFor(screenSize));
    root.size = screenSize / root.scale;
    Object& object = canvas.object();
    if (const PopUp* popUp = object.get<PopUp>()) root.alpha = popUp->alpha();
    addView(canvas, object, root, -1, out);
    layoutChildren(canvas, object, root, static_cast<int>(out.size()) - 1, out);
}

}  // namespace longshot

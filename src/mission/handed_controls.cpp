// Mirroring the mission's controls for a left hand.
#include "mission/handed_controls.h"

#include "platform/runtime/store.h"
#include "progress/comfort_settings.h"

namespace longshot {

namespace {

TextAlignment mirroredAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::UpperLeft:
            return TextAlignment::UpperRight;
        case TextAlignment::UpperRight:
            return TextAlignment::UpperLeft;
        case TextAlignment::MiddleLeft:
            return TextAlignment::MiddleRight;
        case TextAlignment::MiddleRight:
            return TextAlignment::MiddleLeft;
        case TextAlignment::LowerLeft:
            return TextAlignment::LowerRight;
        case TextAlignment::LowerRight:
            return TextAlignment::LowerLeft;
        default:
            return alignment;
    }
}

// The rectangle's mirror image across the middle of its parent: an anchor at a share x of the
// parent's width goes to 1 - x, the pivot likewise, and the offset from there turns round.
void mirrorRect(WidgetRect& rect) {
    const float minX = rect.anchorMin.x;
    rect.anchorMin.x = 1.0f - rect.anchorMax.x;
    rect.anchorMax.x = 1.0f - minX;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.position.x = -rect.position.x;
}

}  // namespace

void HandedControls::onSceneStart() {
    followStore();
}

void HandedControls::onFrame() {
    followStore();
}

void HandedControls::followStore() {
    const ProgressStore* store = progressStoreOf(world());
    if (store && leftHanded(*store) != leftHandedNow_) mirror();
}

void HandedControls::mirror() {
    for (const Ref<WidgetRect>& rect : mirrored) {
        if (!rect) continue;
        mirrorRect(*rect);
        Object& widget = rect->object();
        // A turn seen in a mirror runs the other way.
        const glm::vec3 turn = widget.localEulerAngles();
        if (turn.z != 0.0f) widget.setLocalEulerAngles({turn.x, turn.y, -turn.z});
        if (Label* label = widget.get<Label>())
            label->alignment = mirroredAlignment(label->alignment);
    }
    leftHandedNow_ = !leftHandedNow_;
    scene().noteChange();
}

void HandedControls::describe(ClassTable<HandedControls>& t) {
    t.field("mirrored", &HandedControls::mirrored);
}

}  // namespace longshot

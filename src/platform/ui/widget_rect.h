// The anchored rectangle of a widget inside its parent's rectangle, in canvas units.
//
// Anchors are fractions of the parent's rectangle, (0, 0) its top-left and (1, 1) its
// bottom-right corner. The rectangle is as large as the box between `anchorMin` and `anchorMax`
// plus `size`; its `pivot` (a fraction of its own rectangle) sits at the same fraction of the
// anchor box, moved by `position`. So a fixed 200 x 80 button in the middle of the screen is
// anchors (0.5, 0.5), size (200, 80), and a panel filling its parent less a 10-unit margin is
// anchors (0, 0) to (1, 1), size (-20, -20). The object's local scale (x, y) scales the
// rectangle and its children about the pivot.
//
// The interface is laid out again when the scene notes a change (Scene::changeCount): widgets
// moving, turning or scaling are heard through their WidgetRect, and code that changes these
// fields after the scene began tells the scene so (the layout's own parts do not need to).
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/scene/class_table.h"

namespace longshot {

class WidgetRect : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f, 100.0f};

    void onMoved() override;
    bool hearsMoves() const override { return true; }
    static void describe(ClassTable<WidgetRect>& t);
};

}  // namespace longshot

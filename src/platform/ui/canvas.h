// The canvas: the root of a tree of widgets, laid out against a reference resolution and scaled
// to the screen. Canvases draw in `sortOrder`, then in the order they joined the scene; the
// widgets of one canvas draw in tree order, later ones on top.
#pragma once

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/scene/class_table.h"

namespace longshot {

class Canvas : public Component {
public:
    // The screen size the widgets were laid out for.
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    // 0 scales with the screen's width, 1 with its height, values between blend the two.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFor(glm::vec2 screenSize) const;

    void onAttach() override;
    void onDetach() override;

    static void describe(ClassTable<Canvas>& t);
};

}  // namespace longshot

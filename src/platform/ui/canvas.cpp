// Canvas scaling and its registration with the user-interface system.
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"

namespace longshot {

float Canvas::scaleFor(glm::vec2 screenSize) const {
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const glm::vec2 screen = glm::max(screenSize, glm::vec2(1.0f));
    // Blending in log space keeps a half-way match fair to both a wider and a taller screen.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

void Canvas::onAttach() {
    if (UiSystem* ui = world().system<UiSystem>()) ui->addCanvas(*this);
}

void Canvas::onDetach() {
    if (UiSystem* ui = world().system<UiSystem>()) ui->removeCanvas(*this);
}

void Canvas::describe(ClassTable<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortOrder", &Canvas::sortOrder);
}

}  // namespace longshot

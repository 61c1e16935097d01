// Points of the scene on the screen, and the widgets that mark them.
#include "mission/screen_marks.h"

#include "platform/runtime/widgets.h"

namespace longshot {

glm::vec2 interfaceScreenOf(const World& world) {
    const UiSystem* ui = uiOf(world);
    return ui ? ui->screenSize() : glm::vec2(1280.0f, 720.0f);
}

std::optional<glm::vec2> seenOnScreen(const Camera& view, glm::vec3 point, glm::vec2 screen,
                                      bool scoped, float scopeShare) {
    const std::optional<glm::vec3> at = view.worldToScreenPoint(point, screen);
    if (!at) return std::nullopt;
    const glm::vec2 onScreen(*at);
    if (scoped) {
        if (glm::distance(onScreen, screen / 2.0f) > scopeShare * screen.y / 2.0f)
            return std::nullopt;
    } else if (glm::any(glm::lessThan(onScreen, glm::vec2(0.0f))) ||
               glm::any(glm::greaterThan(onScreen, screen))) {
        return std::nullopt;
    }
    return onScreen;
}

void anchorAt(Object& widget, glm::vec2 point, glm::vec2 screen) {
    auto* rect = widget.get<WidgetRect>();
    if (!rect) return;
    // Anchored at the point's share of the screen, so no canvas scale is needed.
    const glm::vec2 anchor = point / screen;
    if (rect->anchorMin == anchor && rect->anchorMax == anchor) return;
    rect->anchorMin = rect->anchorMax = anchor;
    widget.scene().noteChange();
}

}  // namespace longshot

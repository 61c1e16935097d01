// The fields of anchored rectangles.
#include "platform/ui/widget_rect.h"

namespace longshot {

// Registers the anchors, pivot, position and size in the class table, each under the name of its
// own member.
void WidgetRect::describe(ClassTable<WidgetRect>& t) {
    t.field("anchorMin", &WidgetRect::anchorMin);
    t.field("anchorMax", &WidgetRect::anchorMax);
    t.field("pivot", &WidgetRect::pivot);
    t.field("position", &WidgetRect::position);
    t.field("size", &WidgetRect::size);
}

}  // namespace longshot

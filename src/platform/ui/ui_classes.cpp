// The user-interface classes scene files may name.
#include "platform/ui/ui_classes.h"

#include "platform/ui/back_key.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/count_up.h"
#include "platform/ui/covered_by.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/notice.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_rect.h"

namespace longshot {

// The strings are the names scene files write, and they need not follow the C++ names: a class may
// be renamed freely, but changing its string breaks the scene files that use it.
void registerUiClasses(ClassRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<WidgetRect>("WidgetRect");
    registry.add<Label>("Label");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<BackKey>("BackKey");
    registry.add<Slider>("Slider");
    registry.add<ScrollBar>("ScrollBar");
    // Shares its header with ScrollBar, as TextKey does with TextField; each class still needs an
    // entry of its own, or scene files could name only one of the pair.
    registry.add<ScrollStrip>("ScrollStrip");
    registry.add<TextField>("TextField");
    registry.add<TextKey>("TextKey");
    registry.add<DragControl>("DragControl");
    registry.add<PopUp>("PopUp");
    registry.add<CoveredBy>("CoveredBy");
    registry.add<CountUp>("CountUp");
    registry.add<Notice>("Notice");
}

}  // namespace longshot

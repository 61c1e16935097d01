// The back key: the top pop-up first, then the screen's own answer.
#include "platform/ui/back_key.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/pop_up.h"
#include "platform/ui/ui_system.h"

namespace longshot {

void BackKey::onFrame() {
    if (!inputOf(world()).keyPressed(Key::Escape)) return;
    if (PopUp* top = closesPopUps ? topPopUp() : nullptr) {
        top->hide();
        return;
    }
    for (auto button = backButtons.rbegin(); button != backButtons.rend(); ++button) {
        if (*button && (*button)->object().shown() && (*button)->interactable) {
            (*button)->tap();
            return;
        }
    }
    invokeAll(onBack);
}

PopUp* BackKey::topPopUp() const {
    const UiSystem* ui = world().system<UiSystem>();
    if (!ui) return nullptr;
    // The views are last frame's layout, in draw order; a pop-up shown since is not in them yet.
    const std::vector<WidgetView>& views = ui->views();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        PopUp* popUp = view->object ? view->object->get<PopUp>() : nullptr;
        if (popUp && popUp->isOpen() && view->object->shown()) return popUp;
    }
    return nullptr;
}

void BackKey::describe(ClassTable<BackKey>& t) {
    t.field("closesPopUps", &BackKey::closesPopUps);
    t.field("backButtons", &BackKey::backButtons);
    t.field("onBack", &BackKey::onBack);
}

}  // namespace longshot

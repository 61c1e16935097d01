/*
 * Shows a message and hides its object again once the time that Say sets has run out.
 */
#include "platform/ui/notice.h"

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace longshot {

void Notice::Say(const std::string& words) {
    if (text) text->text = words;
    left_ = seconds;
    object().setShown(true);
}

// `left_` starts at 0, so a notice shown without Say hides on its first frame.
void Notice::onFrame() {
    left_ -= world().realFrameTime();
    if (left_ <= 0.0) object().setShown(false);
}

void Notice::describe(ClassTable<Notice>& t) {
    t.field("text", &Notice::text);
    t.field("seconds", &Notice::seconds);
    t.operation("Say", &Notice::Say);
}

}  // namespace longshot

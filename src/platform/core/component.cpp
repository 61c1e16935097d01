/*
 * Reaches scene and world through the owning object, so both need the component added first, and
 * reports real changes of the switch to the scene.
 */
#include "platform/core/component.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace longshot {

Scene& Component::scene() const {
    return object_->scene();
}
World& Component::world() const {
    return object_->scene().world();
}

void Component::setEnabled(bool on) {
    if (on != enabled_) noteChange();
    enabled_ = on;
}

void Component::noteChange() {
    if (object_) object_->scene().noteChange();
}

}  // namespace longshot

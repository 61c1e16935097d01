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
    enabled_ = on;
}

}  // namespace longshot

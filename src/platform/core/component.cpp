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

}  // namespace longshot

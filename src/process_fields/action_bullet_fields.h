// The bullet's process-wide record of what it last touched.
#pragma once

#include "platform/runtime/behaviour.h"

namespace longshot {

struct ActionBulletFields {
    static inline Ref<Object> hitGameObject;
};

}  // namespace longshot

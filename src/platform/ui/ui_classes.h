// Registers the user-interface component classes for scene files.
#pragma once

#include "platform/scene/class_registry.h"

namespace longshot {

void registerUiClasses(ClassRegistry& registry);

}  // namespace longshot

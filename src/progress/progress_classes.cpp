#include "progress/progress_classes.h"

#include "platform/scene/class_registry.h"
#include "progress/energy_manager.h"

namespace longshot {

void registerProgressClasses(ClassRegistry& registry) {
    registry.add<EnergyManager>("EnergyManager");
}

}  // namespace longshot

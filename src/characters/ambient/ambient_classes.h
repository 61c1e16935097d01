// The ambient and effect behaviours, registered for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerAmbientClasses(ClassRegistry& registry);

}  // namespace longshot

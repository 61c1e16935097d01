// Registration of the armory's component classes for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerArmoryClasses(ClassRegistry& registry);

}  // namespace longshot

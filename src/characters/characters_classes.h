// Registration of the characters' and mission scripts' component classes for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerCharactersClasses(ClassRegistry& registry);

}  // namespace longshot

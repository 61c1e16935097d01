// The navigation component classes scene files may name.
#pragma once

namespace longshot {

class ClassRegistry;

void registerNavigationClasses(ClassRegistry& registry);

}  // namespace longshot

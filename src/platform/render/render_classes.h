// The render component classes scene files may name.
#pragma once

namespace longshot {

class ClassRegistry;

void registerRenderClasses(ClassRegistry& registry);

}  // namespace longshot

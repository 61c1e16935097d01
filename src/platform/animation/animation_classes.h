// The animation component classes scene files may name.
#pragma once

namespace longshot {

class ClassRegistry;

void registerAnimationClasses(ClassRegistry& registry);

}  // namespace longshot

// The effects component classes scene files may name.
#pragma once

namespace longshot {

class ClassRegistry;

void registerEffectsClasses(ClassRegistry& registry);

}  // namespace longshot

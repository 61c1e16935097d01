// The progress subsystem's behaviours, registered for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerProgressClasses(ClassRegistry& registry);

}  // namespace longshot

// Registration of the mission-play component classes for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerMissionClasses(ClassRegistry& registry);

}  // namespace longshot

// Every component class of the runtime and the game, registered under its name at start-up.
#pragma once

namespace longshot {

class ClassRegistry;

void registerGameClasses(ClassRegistry& registry);

}  // namespace longshot

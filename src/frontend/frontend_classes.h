// Registration of the front end's component classes for scene files.
#pragma once

namespace longshot {

class ClassRegistry;

void registerFrontendClasses(ClassRegistry& registry);

}  // namespace longshot

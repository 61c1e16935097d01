/*
 * Finds class tables by name and makes components from them; the one registry is built on the
 * first call of classRegistry(), so there is always one to fill or search.
 */
#include "platform/scene/class_registry.h"

namespace longshot {

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

std::unique_ptr<Component> ClassRegistry::make(std::string_view name) const {
    const ClassInfo* info = find(name);
    if (!info) return nullptr;
    std::unique_ptr<Component> component = info->make();
    component->setClassName(info->name);
    return component;
}

ClassRegistry& classRegistry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace longshot

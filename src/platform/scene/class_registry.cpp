/*
 * Looks component classes up by name, makes components from them, and describes them as JSON for
 * tools. Making a component goes through the same hashed look-up as finding a class, while the
 * listing walks the classes themselves. The last function hands out the registry that the whole
 * process shares.
 */
#include "platform/scene/class_registry.h"

namespace longshot {

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ClassRegistry::make(std::string_view name) const {
    const ClassInfo* info = find(name);
    if (!info) return nullptr;
    std::unique_ptr<Component> component = info->make();
    component->setClassName(info->name);
    return component;
}

namespace {

const char* argumentName(OperationInfo::Argument argument) {
    switch (argument) {
        case OperationInfo::Argument::Integer:
            return "integer";
        case OperationInfo::Argument::Text:
            return "text";
        case OperationInfo::Argument::None:
            break;
    }
    return "none";
}

}  // namespace

Json ClassRegistry::listing() const {
    Json classes = Json::object();
    for (const auto& [name, info] : classes_) {
        Json& entry = classes[name];
        // Set even for a class without fields, so that its entry shows {} instead of lacking the
        // key; the two groups below do the same.
        entry["fields"] = Json::object();
        for (const auto& [field, described] : info.fields) entry["fields"][field] = described.type;
        entry["staticFields"] = Json::object();
        for (const auto& [field, described] : info.staticFields)
            entry["staticFields"][field] = described.type;
        entry["operations"] = Json::object();
        for (const auto& [operation, described] : info.operations)
            entry["operations"][operation] = argumentName(described.argument);
    }
    return classes;
}

ClassRegistry& classRegistry() {
    // Built on the first call, so a caller that runs during static initialization finds it ready
    // whatever the order of the source files.
    static ClassRegistry registry;
    return registry;
}

}  // namespace longshot

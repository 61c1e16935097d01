// The class registry: every component class a scene file may name, with its class table.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/class_table.h"

namespace longshot {

template <class T>
concept Describable = requires(ClassTable<T>& table) {
    T::describe(table);
};

class ClassRegistry {
public:
    ClassRegistry() = default;
    // The look-up by name points into the registry's own classes.
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;
    ClassRegistry(ClassRegistry&&) = default;
    ClassRegistry& operator=(ClassRegistry&&) = default;

    // Registers T under `name`; T::describe(ClassTable<T>&), when T has one, lists its fields
    // and operations.
    template <class T>
    void add(const std::string& name) {
        ClassInfo info;
        info.name = name;
        info.make = [] { return std::make_unique<T>(); };
        if constexpr (Describable<T>) {
            ClassTable<T> table(info);
            T::describe(table);
        }
        ClassInfo& stored = classes_[name];
        stored = std::move(info);
        stored.indexFields();
        byName_[classes_.find(name)->first] = &stored;
    }

    const ClassInfo* find(std::string_view name) const;
    // Makes a component of the named class, its class name set; null when unknown.
    std::unique_ptr<Component> make(std::string_view name) const;

    // Every class by name with what scene files, bindings and scenarios may name of it: its
    // fields and their types, its process-wide fields, and its operations with the argument
    // each takes ("none", "integer" or "text"). Tools check the content they write against it.
    //     {"Slider": {"fields": {"maxValue": "float", ...}, "staticFields": {},
    //                 "operations": {}}, ...}
    Json listing() const;

private:
    std::map<std::string, ClassInfo, std::less<>> classes_;
    // The same classes by a hash of their names: a scene load looks a class up for every
    // component it makes. The names are the keys of `classes_`, which stay where they are.
    std::unordered_map<std::string_view, const ClassInfo*> byName_;
};

// The one registry of the game, filled at start-up.
ClassRegistry& classRegistry();

}  // namespace longshot

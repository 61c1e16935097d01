// The class registry: every component class a scene file may name, with its class table.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/class_table.h"

namespace longshot {

template <class T>
concept Describable = requires(ClassTable<T>& table) {
    T::describe(table);
};

class ClassRegistry {
public:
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
        classes_[name] = std::move(info);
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
};

// The one registry of the game, filled at start-up.
ClassRegistry& classRegistry();

}  // namespace longshot

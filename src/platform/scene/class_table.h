// Class tables: what a component class shows to scene files and scenarios — its fields,
// read and written as JSON values, and its operations, called by buttons and scenarios.
//
//     void Player_Controller::describe(ClassTable<Player_Controller>& t) {
//         t.field("scopingSpeed", &Player_Controller::scopingSpeed);
//         t.operation("ShootButtonFunction", &Player_Controller::ShootButtonFunction);
//     }
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/scene/field_codec.h"

namespace longshot {

using Json = nlohmann::json;

// The value's type is hidden inside the closures, which cast the Component to the described class
// without a check. Hand them only a component of that class or of one derived from it.
struct FieldInfo {
    std::string type;  // for messages: "float", "Ref<Object>", ...
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
};

// The argument kind tells the caller which JSON value `call` expects; with None the value passed
// is ignored.
struct OperationInfo {
    enum class Argument { None, Integer, Text };
    Argument argument = Argument::None;
    std::function<void(Component&, const Json&)> call;
};

// A process-wide (class-level) field such as `General.complete`.
struct StaticFieldInfo {
    std::string type;
    std::function<void(const Json&, LoadContext&)> read;
    std::function<Json()> write;
};

struct ClassInfo {
    ClassInfo() = default;
    // The index points into `fields`: a copy would point into the original's.
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;
    ClassInfo(ClassInfo&&) = default;
    ClassInfo& operator=(ClassInfo&&) = default;

    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, OperationInfo, std::less<>> operations;
    std::map<std::string, StaticFieldInfo, std::less<>> staticFields;

    // The field of that name, or null: through a hash of the names once `indexFields` ran (the
    // registry runs it as it adds the class), a scene load reading one for every value it sets.
    const FieldInfo* findField(std::string_view fieldName) const {
        if (!fieldIndex_.empty() || fields.empty()) {
            auto it = fieldIndex_.find(fieldName);
            return it == fieldIndex_.end() ? nullptr : it->second;
        }
        auto it = fields.find(fieldName);
        return it == fields.end() ? nullptr : &it->second;
    }
    // After the last field was added; the names are the keys of `fields`.
    void indexFields() {
        fieldIndex_.clear();
        for (const auto& [fieldName, field] : fields) fieldIndex_[fieldName] = &field;
    }

private:
    std::unordered_map<std::string_view, const FieldInfo*> fieldIndex_;
};

template <class T>
class ClassTable {
public:
    explicit ClassTable(ClassInfo& info) : info_(info) {}

    template <class Value, class Owner>
    ClassTable& field(const std::string& name, Value Owner::*member) {
        // Owner is the class that declares the member, which for an inherited one is a base of T;
        // hence the check for a base and not for T itself.
        static_assert(std::is_base_of_v<Owner, T>);
        info_.fields[name] =
            FieldInfo{FieldCodec<Value>::typeName(),
                      [member](Component& c, const Json& value, LoadContext& context) {
                          // The codec gets the member itself, not a copy. Reference codecs keep
                          // its address until the object exists, so the component must neither
                          // move nor be destroyed before the deferred assignments have run.
                          FieldCodec<Value>::read(value, static_cast<T&>(c).*member, context);
                      },
                      [member](const Component& c) {
                          return FieldCodec<Value>::write(static_cast<const T&>(c).*member);
                      }};
        return *this;
    }

    // One element of an array member under a name of its own (a row of like widgets wired one
    // by one in the scene: "mission1" .. "mission21").
    template <class Value, std::size_t N, class Owner>
    ClassTable& field(const std::string& name, std::array<Value, N> Owner::*member,
                      std::size_t index) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.fields[name] = FieldInfo{
            FieldCodec<Value>::typeName(),
            [member, index](Component& c, const Json& value, LoadContext& context) {
                // The index counts from 0, so for an array of 21 the last is 20. With 21, at()
                // throws std::out_of_range here, when the field is read, and not when the table is
                // described.
                FieldCodec<Value>::read(value, (static_cast<T&>(c).*member).at(index), context);
            },
            [member, index](const Component& c) {
                return FieldCodec<Value>::write((static_cast<const T&>(c).*member).at(index));
            }};
        return *this;
    }

    // A value kept behind a getter and a setter (a widget's fill, a source's volume).
    template <class Value, class Owner>
    ClassTable& property(const std::string& name, Value (Owner::*getter)() const,
                         void (Owner::*setter)(Value)) {
        static_assert(std::is_base_of_v<Owner, T>);
        info_.fields[name] =
            FieldInfo{FieldCodec<Value>::typeName(),
                      [setter](Component& c, const Json& value, LoadContext& context) {
                          Value v{};
                          FieldCodec<Value>::read(value, v, context);
                          (static_cast<T&>(c).*setter)(v);
                      },
                      [getter](const Component& c) {
                          return FieldCodec<Value>::write((static_cast<const T&>(c).*getter)());
                      }};
        return *this;
    }

    // A class-level field that lives for the whole process.
    template <class Value>
    ClassTable& staticField(const std::string& name, Value* variable) {
        // Only the pointer is kept, so the variable must live as long as the table. No component
        // is involved: reading the field changes the value for every user of the variable.
        info_.staticFields[name] =
            StaticFieldInfo{FieldCodec<Value>::typeName(),
                            [variable](const Json& value, LoadContext& context) {
                                FieldCodec<Value>::read(value, *variable, context);
                            },
                            [variable] { return FieldCodec<Value>::write(*variable); }};
        return *this;
    }

    // The overload is picked by the method's parameters: none, an int or a text. Methods of any
    // other shape do not compile as operations.
    template <class Owner>
    ClassTable& operation(const std::string& name, void (Owner::*method)()) {
        info_.operations[name] = {
            OperationInfo::Argument::None,
            [method](Component& c, const Json&) { (static_cast<T&>(c).*method)(); }};
        return *this;
    }
    template <class Owner>
    ClassTable& operation(const std::string& name, void (Owner::*method)(int)) {
        // The conversion is nlohmann's own: 2.7 arrives as 2 and true as 1, while a text throws
        // its type_error before the method is called.
        info_.operations[name] = {OperationInfo::Argument::Integer,
                                  [method](Component& c, const Json& argument) {
                                      (static_cast<T&>(c).*method)(argument.get<int>());
                                  }};
        return *this;
    }
    template <class Owner>
    ClassTable& operation(const std::string& name, void (Owner::*method)(const std::string&)) {
        // Only a JSON string is accepted; a number is not turned into text but throws nlohmann's
        // type_error.
        info_.operations[name] = {OperationInfo::Argument::Text,
                                  [method](Component& c, const Json& argument) {
                                      (static_cast<T&>(c).*method)(argument.get<std::string>());
                                  }};
        return *this;
    }

private:
    // Not owned; it must outlive the builder, though not the closures.
    ClassInfo& info_;
};

}  // namespace longshot

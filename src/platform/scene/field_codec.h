// How each kind of field value is read from and written to JSON in scene files and scenarios.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/scene/json_value.h"

namespace longshot {

// Declared only: class_registry.h includes class_table.h, which includes this header, so including
// it here would make a circle.
class ClassRegistry;

// What a field reader may ask of the load it is part of.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Calls `assign` with the object at `path` ("Canvas/Panel") once every object exists.
    virtual void deferObject(const std::string& path, std::function<void(Object&)> assign) = 0;
    // The result is shared, so a field holding a template keeps it alive after the load.
    virtual std::shared_ptr<const Template> findTemplate(const std::string& name) = 0;
    // The registry the loaded classes come from; null where no class can be named.
    virtual const ClassRegistry* registry() const { return nullptr; }
};

// "@Canvas/Panel" or "@Player:Player_Controller": the path and the class name, if any.
struct ReferenceText {
    // Without the leading '@'.
    std::string path;
    std::string className;
    static ReferenceText parse(const nlohmann::json& value);
};

// "@path" of an object, with ":ClassName" when a class is given.
std::string referenceText(const Object& object, const std::string& className);

// "#RRGGBB", "#RRGGBBAA" (hexadecimal digits only) or [r, g, b] / [r, g, b, a] of 0..255.
Color parseColor(const nlohmann::json& value);
nlohmann::json colorToJson(Color color);

// Left undefined, so a field of a type with no codec fails to compile instead of being skipped at
// run time. Enable lets a specialisation cover a whole family of types by a condition.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static std::string typeName() { return "bool"; }
    static void read(const nlohmann::json& v, bool& out, LoadContext&) { out = readBool(v); }
    static nlohmann::json write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static std::string typeName() { return "int"; }
    static void read(const nlohmann::json& v, int& out, LoadContext&) { out = readInt(v); }
    static nlohmann::json write(int v) { return v; }
};

// Covers float and double alike; both are named "float" in messages and both are read through
// readFloat.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string typeName() { return "float"; }
    static void read(const nlohmann::json& v, T& out, LoadContext&) {
        out = static_cast<T>(readFloat(v));
    }
    static nlohmann::json write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string typeName() { return "text"; }
    static void read(const nlohmann::json& v, std::string& out, LoadContext&) { out = readText(v); }
    static nlohmann::json write(const std::string& v) { return v; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    static std::string typeName() { return "vector" + std::to_string(N); }
    static void read(const nlohmann::json& v, Vec& out, LoadContext&) {
        // The length must match exactly: a vector3 takes neither two numbers nor four. It is
        // checked before the loop, so a list of the wrong length leaves the old value untouched.
        if (!v.is_array() || v.size() != N)
            throw FieldError("expected a list of " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) out[i] = readFloat(v[i]);
    }
    static nlohmann::json write(const Vec& v) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
};

template <>
struct FieldCodec<Color> {
    static std::string typeName() { return "colour"; }
    static void read(const nlohmann::json& v, Color& out, LoadContext&) { out = parseColor(v); }
    static nlohmann::json write(Color v) { return colorToJson(v); }
};

template <>
struct FieldCodec<Ref<Object>> {
    static std::string typeName() { return "Ref<Object>"; }
    static void read(const nlohmann::json& v, Ref<Object>& out, LoadContext& context) {
        // Cleared first, so that a JSON null empties the reference and an old target does not
        // linger while the new one is pending.
        out = nullptr;
        if (v.is_null()) return;
        const ReferenceText ref = ReferenceText::parse(v);
        if (!ref.className.empty()) throw FieldError("an object reference names no class");
        // The object may not exist yet, so the assignment waits. Until it runs the reference is
        // empty, and the closure holds the address of `out`, which must stay valid until then.
        context.deferObject(ref.path, [&out](Object& o) { out = &o; });
    }
    static nlohmann::json write(const Ref<Object>& v) {
        return v ? nlohmann::json(referenceText(*v, "")) : nlohmann::json(nullptr);
    }
};

// Chosen for every Ref to a class derived from Component. T must be a complete type where this is
// used, since the base check and the casts need its definition.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string typeName() { return "Ref<Component>"; }
    static void read(const nlohmann::json& v, Ref<T>& out, LoadContext& context) {
        out = nullptr;
        if (v.is_null()) return;
        const ReferenceText ref = ReferenceText::parse(v);
        // `ref` is captured by copy because it is local to read, while `out` is captured by
        // reference because it is the field to fill.
        context.deferObject(ref.path, [&out, ref](Object& o) {
            T* found = nullptr;
            if (ref.className.empty())
                found = o.get<T>();
            else
                found = dynamic_cast<T*>(o.componentByClassName(ref.className));
            // Reached with a class name when the object lacks that component or when the component
            // is not a T. The error is thrown while the deferred assignment runs, not from read,
            // so a handler around read does not see it unless the assignment runs at once.
            if (!found)
                throw FieldError("object \"" + ref.path + "\" has no fitting component" +
                                 (ref.className.empty() ? "" : " " + ref.className));
            out = found;
        });
    }
    static nlohmann::json write(const Ref<T>& v) {
        if (!v) return nullptr;
        // The class name is written along with the path, so that reading it back asks for the
        // component by name and not just for one that fits T.
        return referenceText(v->object(), v->className());
    }
};

template <>
struct FieldCodec<std::shared_ptr<const Template>> {
    static std::string typeName() { return "template"; }
    static void read(const nlohmann::json& v, std::shared_ptr<const Template>& out,
                     LoadContext& context) {
        out = nullptr;
        if (v.is_null()) return;
        // Looked up at once, unlike objects, so the context must be able to supply the template
        // while fields are still being read.
        out = context.findTemplate(readText(v));
    }
    static nlohmann::json write(const std::shared_ptr<const Template>& v) {
        return v ? nlohmann::json(v->name()) : nlohmann::json(nullptr);
    }
};

// Works for any element type with a codec, lists included. A list of bool does not compile,
// because std::vector<bool> has no real bool elements for the codec to write into.
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string typeName() { return "list of " + FieldCodec<T>::typeName(); }
    static void read(const nlohmann::json& v, std::vector<T>& out, LoadContext& context) {
        if (!v.is_array()) throw FieldError("expected a list");
        // Sized first: deferred references keep pointing at elements that do not move.
        out.clear();
        // The list must also keep its size after this call until the deferred assignments have
        // run, since growing it could move the elements they point at.
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<T>::read(v[i], out[i], context);
            } catch (const FieldError& error) {
                // Adds the position, counted from 0, and nests for lists of lists: "item 2: item
                // 0: ...". Errors thrown later by deferred assignments do not get it.
                throw FieldError("item " + std::to_string(i) + ": " + error.what());
            }
        }
    }
    static nlohmann::json write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : v) out.push_back(FieldCodec<T>::write(item));
        return out;
    }
};

}  // namespace longshot

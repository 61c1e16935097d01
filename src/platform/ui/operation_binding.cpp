// Reading, checking and calling bound operations.
#include "platform/ui/operation_binding.h"

#include <climits>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/scene/class_registry.h"

namespace longshot {

namespace {

using Argument = OperationInfo::Argument;

// Checks the JSON kind strictly: for an integer, 3 fits, but 3.0 is a float and does not, nor does
// 2147483648, one past the largest int.
bool fits(Argument kind, const nlohmann::json& value) {
    switch (kind) {
        case Argument::None:
            return value.is_null();
        case Argument::Integer:
            return value.is_number_integer() && value >= INT_MIN && value <= INT_MAX;
        case Argument::Text:
            return value.is_string();
    }
    return false;
}

// The widget's value in the form the operation takes.
nlohmann::json adapt(Argument kind, const nlohmann::json& widgetValue) {
    // An operation without an argument drops the widget's value, so a slider can call it as well
    // as a button can.
    if (kind == Argument::None) return nullptr;
    // Rounded only where the result is an int; anything else is left to be refused.
    if (kind == Argument::Integer && widgetValue.is_number_float() &&
        std::fabs(widgetValue.get<double>()) < static_cast<double>(INT_MAX))
        return static_cast<int>(std::lround(widgetValue.get<double>()));
    return widgetValue;
}

}  // namespace

// The result points into the registry's own class table, so a binding that keeps it needs the
// registry to live on. Null covers both an unknown class and an unknown operation.
const OperationInfo* findOperation(const ClassRegistry& registry, const std::string& className,
                                   const std::string& call) {
    const ClassInfo* info = registry.find(className);
    if (!info) return nullptr;
    auto it = info->operations.find(call);
    return it == info->operations.end() ? nullptr : &it->second;
}

// Refuses in order: target gone, operation not found, value that does not fit. Each is logged and
// returns false before anything is called.
bool OperationBinding::invoke(const nlohmann::json& widgetValue) const {
    Component* component = target.get();
    if (!component) {
        logWarning("the target of \"" + call + "\" is gone");
        return false;
    }
    if (!operation) {
        logError("class \"" + component->className() + "\" has no operation \"" + call + "\"");
        return false;
    }
    // An argument from the scene file wins and is not adapted: with an argument of 7, a slider at
    // 2.6 still sends 7.
    const nlohmann::json value =
        argument.is_null() ? adapt(operation->argument, widgetValue) : argument;
    // Needed here although reading checks the fixed argument, because the widget's value is known
    // only at the call.
    if (!fits(operation->argument, value)) {
        logError("operation \"" + call + "\" cannot take " + value.dump());
        return false;
    }
    operation->call(*component, value);
    return true;
}

void invokeAll(const std::vector<OperationBinding>& bindings, const nlohmann::json& widgetValue) {
    // A copy: an operation may change the widget that holds the list.
    const std::vector<OperationBinding> calls = bindings;
    // The results are ignored, so a binding that fails does not stop those after it.
    for (const OperationBinding& binding : calls) binding.invoke(widgetValue);
}

// Checks the shape first, then the class, operation and argument against the registry, and leaves
// the target object for later. Each failed check throws a FieldError that says what was expected
// or not found.
void FieldCodec<OperationBinding>::read(const nlohmann::json& v, OperationBinding& out,
                                        LoadContext& context) {
    if (!v.is_object() || !v.contains("target") || !v.contains("call"))
        throw FieldError("expected {\"target\": \"@Path:Class\", \"call\": \"Operation\"}");
    // A misspelt key such as "arguments" is refused here; otherwise the binding would load as if
    // it had no argument.
    for (const auto& [key, value] : v.items())
        if (key != "target" && key != "call" && key != "argument")
            throw FieldError("unknown key \"" + key + "\" in an operation binding");
    const ReferenceText ref = ReferenceText::parse(v["target"]);
    if (ref.className.empty())
        throw FieldError("the target names its component's class: \"@" + ref.path + ":Class\"");
    if (!v["call"].is_string()) throw FieldError("\"call\" is an operation name");
    out.call = v["call"].get<std::string>();
    // A missing argument and a written null come out the same: both leave the value to the widget.
    out.argument = v.value("argument", nlohmann::json(nullptr));

    const ClassRegistry* registry = context.registry();
    if (!registry) throw FieldError("an operation binding is read only from a scene");
    if (!registry->find(ref.className)) throw FieldError("unknown class \"" + ref.className + "\"");
    const OperationInfo* operation = findOperation(*registry, ref.className, out.call);
    if (!operation)
        throw FieldError("class \"" + ref.className + "\" has no operation \"" + out.call + "\"");
    // A null passes even where the operation wants a value, since the widget may supply it. Any
    // other argument is refused for an operation that takes none.
    if (!out.argument.is_null() && !fits(operation->argument, out.argument))
        throw FieldError("operation \"" + out.call + "\" cannot take " + out.argument.dump());

    out.operation = operation;
    out.target = nullptr;
    // The object may not be loaded yet, so the target is filled in by this callback. It holds
    // `out` by reference, so the binding must stay at its address until then; `ref` is local and
    // is copied.
    context.deferObject(ref.path, [&out, ref](Object& o) {
        // Looks for the same class name that gave the operation, so that the operation is called
        // on a component of its own class.
        Component* found = o.componentByClassName(ref.className);
        if (!found)
            throw FieldError("object \"" + ref.path + "\" has no component " + ref.className);
        out.target = found;
    });
}

nlohmann::json FieldCodec<OperationBinding>::write(const OperationBinding& v) {
    nlohmann::json out = nlohmann::json::object();
    // Writes the form that read takes, "@path:Class", from the object's present path. A target
    // that is gone is written as null.
    if (v.target) {
        std::string reference = "@";
        reference.append(v.target->object().path()).append(":").append(v.target->className());
        out["target"] = reference;
    } else {
        out["target"] = nullptr;
    }
    out["call"] = v.call;
    // Left out when null, as read treats a missing argument the same way. The operation itself is
    // not written, because read finds it again by name.
    if (!v.argument.is_null()) out["argument"] = v.argument;
    return out;
}

}  // namespace longshot

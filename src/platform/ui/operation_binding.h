// Operations bound to widgets in scene files: what a button calls when tapped, a slider when
// its value changes, a text field when its edit ends.
//
//     "onTap": [{"target": "@GameController:General", "call": "PauseFunction"},
//               {"target": "@Canvas/Board:RegionSelection", "call": "Select", "argument": 3}]
//
// The operation is looked up, when the scene file is read, in the class table of the target's
// class in the registry the scene is loaded with. A binding without an
// "argument" takes the widget's own value where the operation wants one (a slider's value
// as a whole number, a text field's text).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/scene/field_codec.h"

namespace longshot {

class ClassRegistry;
struct OperationInfo;

struct OperationBinding {
    Ref<Component> target;
    std::string call;
    nlohmann::json argument;  // null when the scene file gives none
    const OperationInfo* operation = nullptr;

    // Calls the operation; false (with a log line) when the target is gone or the argument
    // does not fit.
    bool invoke(const nlohmann::json& widgetValue = nullptr) const;
};

// The operation `call` of the class in `registry`; null when there is none.
const OperationInfo* findOperation(const ClassRegistry& registry, const std::string& className,
                                   const std::string& call);

void invokeAll(const std::vector<OperationBinding>& bindings,
               const nlohmann::json& widgetValue = nullptr);

template <>
struct FieldCodec<OperationBinding> {
    static std::string typeName() { return "operation binding"; }
    static void read(const nlohmann::json& v, OperationBinding& out, LoadContext& context);
    static nlohmann::json write(const OperationBinding& v);
};

}  // namespace longshot

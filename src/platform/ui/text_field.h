// Text fields: a tap starts editing, typed text goes in, and Enter, Escape or a touch
// elsewhere ends the edit, which calls the bound operations with the text. The keys of an
// on-screen keyboard (`TextKey`) type into a field by touch, and the keyboard's typing goes on
// into the same field.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/label.h"
#include "platform/ui/named_value_codec.h"
#include "platform/ui/operation_binding.h"
#include "platform/ui/touch_target.h"

namespace longshot {

class TextField : public TouchTarget {
public:
    std::string text;
    int characterLimit = 0;  // characters, not bytes; 0 for none
    Ref<Label> textLabel;    // shows the text as written
    std::vector<OperationBinding> onEdit;

    bool editing() const { return editing_; }
    void beginEdit() { editing_ = interactable; }
    void endEdit();
    // Appends typed UTF-8 text, up to the limit.
    void typeText(std::string_view typed);
    // Removes the last character.
    void erase();

    void touchEnded(const TouchContext& touch) override;
    void arrange(glm::vec2 size) override;
    TextField* typesInto() override { return this; }

    static void describe(ClassTable<TextField>& t);

private:
    bool editing_ = false;
};

// A key of an on-screen keyboard: a tap starts the field's edit if it has not begun, then types
// the key's text into it, or erases the last character, or ends the edit (the Enter key). A
// touch on a key does not end the edit as a touch elsewhere does.
enum class TextKeyAction { Type, Erase, Enter };
std::span<const std::pair<std::string_view, TextKeyAction>> namesOf(TextKeyAction);
template <>
struct FieldCodec<TextKeyAction> : NamedValueCodec<TextKeyAction> {};

class TextKey : public TouchTarget {
public:
    Ref<TextField> field;
    TextKeyAction action = TextKeyAction::Type;
    std::string typed;  // what a tap types, for Type
    Color pressedTint{200, 200, 200, 255};
    Color disabledTint{200, 200, 200, 128};

    void touchBegan(const TouchContext&) override { pressed_ = true; }
    void touchMoved(const TouchContext& touch) override { pressed_ = touch.over; }
    void touchEnded(const TouchContext& touch) override;
    void touchCancelled() override { pressed_ = false; }
    Color tint() const override;
    TextField* typesInto() override { return field.get(); }

    static void describe(ClassTable<TextKey>& t);

private:
    bool pressed_ = false;
};

}  // namespace longshot

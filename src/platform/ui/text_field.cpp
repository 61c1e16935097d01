// Text fields: editing, UTF-8 aware limits and erasing; the keys of on-screen keyboards.
#include "platform/ui/text_field.h"

namespace longshot {

namespace {

// In UTF-8 every byte after a character's first has the form 10xxxxxx.
bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Counts the bytes that start a character, so a two-byte "é" counts as one.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!continuationByte(c)) ++count;
    return count;
}

}  // namespace

// The flag falls before the operations run, so one that calls endEdit again returns at once and
// onEdit is called once for each edit.
void TextField::endEdit() {
    if (!editing_) return;
    editing_ = false;
    invokeAll(onEdit, text);
}

// Goes character by character and drops the rest once the limit is reached: with limit 3 and "ab"
// in the field, typing "cd" leaves "abc".
void TextField::typeText(std::string_view typed) {
    for (std::size_t at = 0; at < typed.size();) {
        // The bytes of one character go in together, so the limit cannot cut it in half.
        std::size_t end = at + 1;
        while (end < typed.size() && continuationByte(typed[end])) ++end;
        if (characterLimit > 0 && characterCount(text) >= static_cast<std::size_t>(characterLimit))
            return;
        text.append(typed.substr(at, end - at));
        noteChange();
        at = end;
    }
}

// Continuation bytes go first, then the byte that starts the character: "é" loses both its bytes.
// An empty text stays empty.
void TextField::erase() {
    while (!text.empty() && continuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    noteChange();
}

// Only a touch lifted over the field starts the edit. UiSystem then finds editing() true and gives
// the field its focus.
void TextField::touchEnded(const TouchContext& touch) {
    if (touch.over) beginEdit();
}

void TextField::arrange(glm::vec2) {
    if (!textLabel) return;
    // Otherwise a typed "<color=red>" could be taken for markup.
    textLabel->richText = false;
    // A caret while editing, so that a player sees the field takes the typing.
    textLabel->text = editing_ ? text + "|" : text;
}

void TextField::describe(ClassTable<TextField>& t) {
    t.field("interactable", &TextField::interactable);
    t.field("text", &TextField::text);
    t.field("characterLimit", &TextField::characterLimit);
    t.field("textLabel", &TextField::textLabel);
    t.field("onEdit", &TextField::onEdit);
}

// The argument only picks the overload by its type. The table is static because the span returned
// refers to it.
std::span<const std::pair<std::string_view, TextKeyAction>> namesOf(TextKeyAction) {
    static constexpr std::pair<std::string_view, TextKeyAction> kNames[] = {
        {"type", TextKeyAction::Type},
        {"erase", TextKeyAction::Erase},
        {"enter", TextKeyAction::Enter}};
    return kNames;
}

void TextKey::touchEnded(const TouchContext& touch) {
    // Reset before the checks, so a touch lifted off the key also releases it.
    pressed_ = false;
    TextField* edited = field.get();
    if (!touch.over || !interactable || !edited) return;
    // Needed for Enter too: endEdit does nothing on a field that is not being edited.
    edited->beginEdit();
    switch (action) {
        case TextKeyAction::Type:
            edited->typeText(typed);
            break;
        case TextKeyAction::Erase:
            edited->erase();
            break;
        case TextKeyAction::Enter:
            edited->endEdit();
            break;
    }
}

// Disabled wins over pressed, as touchBegan marks the key pressed even when it is not
// interactable.
Color TextKey::tint() const {
    if (!interactable) return disabledTint;
    return pressed_ ? pressedTint : Color{};
}

void TextKey::describe(ClassTable<TextKey>& t) {
    t.field("interactable", &TextKey::interactable);
    t.field("field", &TextKey::field);
    t.field("action", &TextKey::action);
    t.field("typed", &TextKey::typed);
    t.field("pressedTint", &TextKey::pressedTint);
    t.field("disabledTint", &TextKey::disabledTint);
}

}  // namespace longshot

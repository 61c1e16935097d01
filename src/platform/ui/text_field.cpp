// Text fields: editing, UTF-8 aware limits and erasing.
#include "platform/ui/text_field.h"

namespace longshot {

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!continuationByte(c)) ++count;
    return count;
}

}  // namespace

void TextField::endEdit() {
    if (!editing_) return;
    editing_ = false;
    invokeAll(onEdit, text);
}

void TextField::typeText(std::string_view typed) {
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t end = at + 1;
        while (end < typed.size() && continuationByte(typed[end])) ++end;
        if (characterLimit > 0 && characterCount(text) >= static_cast<std::size_t>(characterLimit))
            return;
        text.append(typed.substr(at, end - at));
        noteChange();
        at = end;
    }
}

void TextField::erase() {
    while (!text.empty() && continuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    noteChange();
}

void TextField::touchEnded(const TouchContext& touch) {
    if (touch.over) beginEdit();
}

void TextField::arrange(glm::vec2) {
    if (!textLabel) return;
    textLabel->richText = false;
    textLabel->text = text;
}

void TextField::describe(ClassTable<TextField>& t) {
    t.field("interactable", &TextField::interactable);
    t.field("text", &TextField::text);
    t.field("characterLimit", &TextField::characterLimit);
    t.field("textLabel", &TextField::textLabel);
    t.field("onEdit", &TextField::onEdit);
}

}  // namespace longshot

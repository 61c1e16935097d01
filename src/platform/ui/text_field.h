// Text fields: a tap starts editing, typed text goes in, and Enter, Escape or a touch
// elsewhere ends the edit, which calls the bound operations with the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/class_table.h"
#include "platform/ui/label.h"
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

    static void describe(ClassTable<TextField>& t);

private:
    bool editing_ = false;
};

}  // namespace longshot

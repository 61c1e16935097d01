// Labels: a line or block of text with size, colour, alignment and colour markup.
#pragma once

#include <optional>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/scene/class_table.h"
#include "platform/ui/named_value_codec.h"
#include "platform/ui/rich_text.h"

namespace longshot {

// Where the text sits in the label's rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
std::span<const std::pair<std::string_view, TextAlignment>> namesOf(TextAlignment);
template <>
struct FieldCodec<TextAlignment> : NamedValueCodec<TextAlignment> {};

class Label : public Component {
public:
    std::string text;
    float fontSize = 24.0f;  // canvas units
    Color color;             // of text outside any colour tag
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool richText = true;     // off: markup is shown as written
    bool wrap = true;         // break lines at the rectangle's width
    bool shrinkToFit = true;  // set smaller where the text would leave the rectangle
    // Drawn in place of `text` while set (a number counting up to the one in `text`).
    std::optional<std::string> drawnText;

    // The coloured runs to draw, read from `drawnText` or else `text` (kept until the text or
    // colour changes).
    const std::vector<TextRun>& runs() const;

    static void describe(ClassTable<Label>& t);

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string runsText_;
    mutable Color runsColor_;
    mutable bool runsRich_ = true;
    mutable bool runsValid_ = false;
};

}  // namespace longshot

// Labels: alignment names, fields and the cached runs.
#include "platform/ui/label.h"

#include <array>

namespace longshot {

namespace {

// Pairs each alignment with its name in scene files, for reading and writing alike; a new
// alignment needs its entry here.
constexpr std::array<std::pair<std::string_view, TextAlignment>, 9> kAlignmentNames = {{
    {"upperLeft", TextAlignment::UpperLeft},
    {"upperCenter", TextAlignment::UpperCenter},
    {"upperRight", TextAlignment::UpperRight},
    {"middleLeft", TextAlignment::MiddleLeft},
    {"middleCenter", TextAlignment::MiddleCenter},
    {"middleRight", TextAlignment::MiddleRight},
    {"lowerLeft", TextAlignment::LowerLeft},
    {"lowerCenter", TextAlignment::LowerCenter},
    {"lowerRight", TextAlignment::LowerRight},
}};

}  // namespace

std::span<const std::pair<std::string_view, TextAlignment>> namesOf(TextAlignment) {
    return kAlignmentNames;
}

// Returns the cached runs themselves, not a copy: a later call that finds a change rewrites them
// in place.
const std::vector<TextRun>& Label::runs() const {
    // Screens rewrite their labels every frame, mostly with the same text.
    const std::string& shown = drawnText ? *drawnText : text;
    // Everything the runs are built from is compared here; an input added to the building below
    // must join this test, or old runs would be drawn. The flag makes the first call build them.
    if (runsValid_ && runsText_ == shown && runsColor_ == color && runsRich_ == richText)
        return runs_;
    runsText_ = shown;
    runsColor_ = color;
    runsRich_ = richText;
    runsValid_ = true;
    // Without markup the whole text is one run in the label's colour, and an empty text gives no
    // runs at all.
    if (richText)
        runs_ = parseRichText(shown, color);
    else if (shown.empty())
        runs_.clear();
    else
        runs_ = {TextRun{shown, color}};
    return runs_;
}

void Label::describe(ClassTable<Label>& t) {
    // `drawnText` is not listed, since it is set while running and is no part of the label's
    // described fields.
    t.field("text", &Label::text);
    t.field("fontSize", &Label::fontSize);
    t.field("color", &Label::color);
    t.field("alignment", &Label::alignment);
    t.field("richText", &Label::richText);
    t.field("wrap", &Label::wrap);
    t.field("shrinkToFit", &Label::shrinkToFit);
}

}  // namespace longshot

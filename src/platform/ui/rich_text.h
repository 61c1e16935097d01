// Rich text of labels: "<color=orange>" or "<color=#RRGGBB>" (also "#RRGGBBAA") up to
// "</color>" colours the text between. Tags nest. Markup that does not pair up or name a
// colour, such as "<color=orange.PROTECT YOURSELF</color>" or a stray "</color.", is shown
// as the characters written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace longshot {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// The runs of `text` in the order they read; `baseColor` outside every tag. Neighbouring runs
// of one colour are joined; an empty text gives no runs.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor);

// "orange", "red", ... (the usual named colours) or "#RRGGBB" / "#RRGGBBAA".
std::optional<Color> colorFromMarkup(std::string_view value);

}  // namespace longshot

// Text layout: coloured runs set in the font at a size inside a rectangle, broken into lines
// at the rectangle's width when wrapping, and aligned; the result is one quad per glyph.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/render/font_atlas.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/widget_view.h"

namespace longshot {

struct GlyphQuad {
    ScreenRect rect;  // pixels, y down
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    Color color;
};

struct TextStyle {
    float fontSize = 24.0f;  // em size in pixels
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;
    // Text that would pass the rectangle's edges is set smaller until it fits (down to
    // `kSmallestShare` of its size).
    bool shrinkToFit = true;
    static constexpr float kSmallestShare = 0.35f;
    // The player's text size: the text is set this many times larger where that fits; else as
    // large as fits, never below `fontSize`; else at `fontSize`, wrapped and shrunk as ever.
    float largerBy = 1.0f;
};

// Appends the glyphs of `runs` to `out`; returns the number of lines.
int layoutText(const FontAtlas& font, std::span<const TextRun> runs, const TextStyle& style,
               const ScreenRect& rect, std::vector<GlyphQuad>& out);

// Appends the glyphs the label of `view` draws, in the view's rectangle before its rotation:
// the one measure of a label, which the renderer draws and the layout checks read.
void layoutLabel(const FontAtlas& font, const WidgetView& view, std::vector<GlyphQuad>& out);

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace longshot

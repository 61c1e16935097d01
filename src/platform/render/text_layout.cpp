// Text layout: decoding, line breaking at spaces, alignment and glyph placement.
#include "platform/render/text_layout.h"

#include <algorithm>
#include <string>

namespace longshot {

namespace {

// Characters of all runs are joined into one sequence, so a line or word may cross from one run to
// the next while each character keeps its own colour.
struct Character {
    char32_t code;
    Color color;
    // Multiplied again whenever the fitting changes the scale, so the widths summed from it match
    // the size being tried.
    float advance;  // at the drawn size
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // past the last character drawn (trailing spaces left out)
    float width = 0.0f;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks at newlines always and, when wrapping, before the word that would pass `maxWidth`.
// A word longer than the whole width stands on a line of its own.
std::vector<Line> breakLines(const std::vector<Character>& chars, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    float pen = 0.0f;
    // Closes the current line at `end` and starts the next at `nextBegin`. Only trailing spaces
    // are dropped, so they don't shift centred or right-aligned text; leading spaces still count
    // in the width.
    auto finish = [&](std::size_t end, std::size_t nextBegin) {
        line.end = end;
        while (line.end > line.begin && isSpace(chars[line.end - 1].code)) --line.end;
        line.width = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) line.width += chars[i].advance;
        lines.push_back(line);
        line = Line{nextBegin, nextBegin, 0.0f};
        pen = 0.0f;
    };
    std::size_t i = 0;
    while (i < chars.size()) {
        if (chars[i].code == U'\n') {
            finish(i, i + 1);
            ++i;
            continue;
        }
        // Spaces move the pen but never cause a break themselves; the word after them decides.
        if (isSpace(chars[i].code)) {
            pen += chars[i].advance;
            ++i;
            continue;
        }
        std::size_t wordEnd = i;
        float wordWidth = 0.0f;
        while (wordEnd < chars.size() && chars[wordEnd].code != U'\n' &&
               !isSpace(chars[wordEnd].code))
            wordWidth += chars[wordEnd++].advance;
        // With a width of 100, the pen at 70 and a word of 40, 110 is too wide and the word starts
        // a new line. At pen 0 a break would only leave an empty line, so the word stays.
        if (wrap && pen > 0.0f && pen + wordWidth > maxWidth) {
            // Spaces before the word stay at the end of the old line and are trimmed there.
            finish(i, i);
        }
        pen += wordWidth;
        i = wordEnd;
    }
    // Runs even with nothing left over, so text ending in a newline gets a last empty line that
    // counts in the block's height.
    finish(chars.size(), chars.size());
    return lines;
}

// The share of the free width that goes to the left of a line.
float horizontalShare(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return 0.0f;
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return 0.5f;
        default:
            return 1.0f;
    }
}

float verticalShare(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return 0.0f;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return 0.5f;
        default:
            return 1.0f;
    }
}

}  // namespace

// Malformed input never stops decoding: each bad byte turns into U+FFFD and reading resumes at the
// next byte.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one,
        // such as a continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // Checked before the loop, so a sequence cut off by the end of the text is not read past
        // it.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        i += valid ? length : 1;
    }
    return out;
}

int layoutText(const FontAtlas& font, std::span<const TextRun> runs, const TextStyle& style,
               const ScreenRect& rect, std::vector<GlyphQuad>& out) {
    // The result is the number of lines, 0 when there is nothing to lay out; quads are appended to
    // `out`, whose earlier contents stay.
    if (style.fontSize <= 0.0f) return 0;
    const float base = style.fontSize / FontAtlas::kBakedSize;
    std::vector<Character> chars;
    for (const TextRun& run : runs)
        for (char32_t c : decodeUtf8(run.text))
            chars.push_back({c, run.color, c == U'\n' ? 0.0f : font.glyph(c).advance * base});
    if (chars.empty()) return 0;

    // How many times too large the block is, by its worse side; 1 or less fits. The width is taken
    // as at least 1 to avoid dividing by zero, and a rectangle without height limits only the
    // width.
    auto overflow = [&](const std::vector<Line>& lines, float scale) {
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        const float height = font.lineHeight() * scale * static_cast<float>(lines.size());
        return std::max(widest / std::max(rect.size().x, 1.0f),
                        rect.size().y > 0.0f ? height / rect.size().y : 0.0f);
    };
    // Sets `set` from `scale` down, by the share that overflows, to `smallest` at the least;
    // wrapped lines break anew at every size. Gives the scale it ends at.
    auto fit = [&](std::vector<Character>& set, std::vector<Line>& lines, float scale,
                   float smallest) {
        lines = breakLines(set, style.wrap, rect.size().x);
        for (int step = 0; style.shrinkToFit && step < 12 && scale > smallest; ++step) {
            const float over = overflow(lines, scale);
            if (over <= 1.0f) break;
            // An overflow of 1.4 gives a factor of 0.7. The limits keep one step from more than
            // halving the size, since rewrapping may already cure the overflow, and make it shrink
            // by at least 5% unless `smallest` stops it.
            const float next = std::max(smallest, scale * std::clamp(0.98f / over, 0.5f, 0.95f));
            // Must come before `scale` is updated, as the ratio needs the old value.
            for (Character& c : set) c.advance *= next / scale;
            scale = next;
            lines = breakLines(set, style.wrap, rect.size().x);
        }
        return scale;
    };
    std::vector<Line> lines;
    float scale = base;
    bool placed = false;
    if (style.largerBy > 1.0f) {
        // A copy, so that `chars` still has its base advances if the larger size fails.
        std::vector<Character> larger = chars;
        for (Character& c : larger) c.advance *= style.largerBy;
        const float reached = fit(larger, lines, base * style.largerBy, base);
        // Without shrinking, `fit` returns the scale it was given, so the larger size is then used
        // only if it fits at once.
        if (overflow(lines, reached) <= 1.0f) {
            chars = std::move(larger);
            scale = reached;
            placed = true;
        }
    }
    // Breaks the lines anew, replacing those of a failed larger attempt. Text that still overflows
    // at the smallest size is placed anyway.
    if (!placed) scale = fit(chars, lines, base, base * TextStyle::kSmallestShare);
    const float lineHeight = font.lineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Y grows downwards. A block of 40 in a height of 100, centred, starts 30 below the top; the
    // ascent then leads to the first baseline. A block too tall makes the free space negative and,
    // centred, spills evenly at both ends.
    float baseline = rect.min.y + (rect.size().y - blockHeight) * verticalShare(style.alignment) +
                     font.ascent() * scale;
    for (const Line& line : lines) {
        float pen = rect.min.x + (rect.size().x - line.width) * horizontalShare(style.alignment);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& c = chars[i];
            const Glyph& g = font.glyph(c.code);
            // Glyphs without width and spaces add no quad but still move the pen.
            if (g.offsetMax.x > g.offsetMin.x && !isSpace(c.code)) {
                const glm::vec2 at{pen, baseline};
                out.push_back({{at + g.offsetMin * scale, at + g.offsetMax * scale},
                               g.uvMin,
                               g.uvMax,
                               c.color});
            }
            pen += c.advance;
        }
        baseline += lineHeight;
    }
    return static_cast<int>(lines.size());
}

void layoutLabel(const FontAtlas& font, const WidgetView& view, std::vector<GlyphQuad>& out) {
    if (!view.label) return;
    const Label& label = *view.label;
    TextStyle style;
    style.fontSize = label.fontSize * view.pixelsPerUnit.y;
    style.alignment = label.alignment;
    style.wrap = label.wrap;
    style.shrinkToFit = label.shrinkToFit;
    style.largerBy = view.textScale;
    layoutText(font, label.runs(), style, view.rect, out);
}

}  // namespace longshot

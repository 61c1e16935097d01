// Parsing colour markup into coloured runs.
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace longshot {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be in lower case here, because colorFromMarkup lowers only the letters of the value
// it compares.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", {0, 255, 255, 255}},     {"black", {0, 0, 0, 255}},
    {"blue", {0, 0, 255, 255}},       {"brown", {165, 42, 42, 255}},
    {"cyan", {0, 255, 255, 255}},     {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},  {"green", {0, 128, 0, 255}},
    {"grey", {128, 128, 128, 255}},   {"lightblue", {173, 216, 230, 255}},
    {"lime", {0, 255, 0, 255}},       {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},     {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},   {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}},  {"yellow", {255, 255, 0, 255}},
}};

// Takes either case, so 'C' and 'c' both give 12; -1 marks a character that is no digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two digits make a channel: "ff8000" gives 255, 128, 0 and keeps the opaque alpha set below,
// while eight digits replace it. The short form "fff" is refused.
std::optional<Color> colorFromHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = hexDigit(digits[i]), low = hexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A piece of the text: plain characters, or a tag that may turn out to be unpaired.
struct Token {
    enum class Kind { Text, Open, Close } kind = Kind::Text;
    // A view into the caller's text, which must outlive the tokens; parseRichText copies the
    // pieces into its runs.
    std::string_view text;  // as written
    Color color;            // of an opening tag
    // A tag left unpaired is drawn as ordinary text.
    bool paired = false;
};

// Splits the text without losing a character: "a<color=red>b</color>" becomes "a", the opening
// tag, "b" and the closing tag. Anything that is not a whole, known tag stays in the plain text
// around it.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    auto flushPlain = [&](std::size_t end) {
        // Tags that touch leave no empty piece between them.
        if (end > plainStart)
            tokens.push_back(
                {Token::Kind::Text, text.substr(plainStart, end - plainStart), {}, false});
    };
    for (std::size_t at = text.find('<'); at != std::string_view::npos;
         at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(kClose)) {
            flushPlain(at);
            tokens.push_back({Token::Kind::Close, rest.substr(0, kClose.size()), {}, false});
            plainStart = at + kClose.size();
            // The loop searches from `at + 1`, so stepping back one lets it find a tag that
            // follows directly.
            at = plainStart - 1;
            continue;
        }
        if (!rest.starts_with(kOpen)) continue;
        // The value runs to the first '>', even across another '<'. In "<color=<color=red>" the
        // outer value is no colour, so the search goes on and finds the inner tag.
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) continue;
        const auto color = colorFromMarkup(rest.substr(kOpen.size(), end - kOpen.size()));
        // `plainStart` has not moved, so the refused tag goes out with the next plain piece.
        if (!color) continue;
        flushPlain(at);
        tokens.push_back({Token::Kind::Open, rest.substr(0, end + 1), *color, false});
        plainStart = at + end + 1;
        at = plainStart - 1;
    }
    flushPlain(text.size());
    return tokens;
}

// Pairs every closing tag with the latest unpaired opening one; the rest stay unpaired.
void pairTags(std::vector<Token>& tokens) {
    // Indexes of the opening tags still waiting, the innermost last. In
    // "<color=red><color=blue>x</color>" the blue tag is paired and the red one shows as text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) open.push_back(i);
        if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            tokens[open.back()].paired = tokens[i].paired = true;
            open.pop_back();
        }
    }
}

}  // namespace

// Lengths must match too: "RED" is found, "redd" is not.
std::optional<Color> colorFromMarkup(std::string_view value) {
    if (value.starts_with('#')) return colorFromHex(value.substr(1));
    for (const NamedColor& named : kNamedColors)
        if (std::equal(
                named.name.begin(), named.name.end(), value.begin(), value.end(),
                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return named.color;
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor) {
    std::vector<Token> tokens = tokenize(text);
    pairTags(tokens);
    // The base colour lies at the bottom of the stack. Each paired closing tag follows its opening
    // one, so pops never outnumber pushes and `back()` is always there to read.
    std::vector<Color> colors = {baseColor};
    std::vector<TextRun> runs;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Neighbours of one colour join, so "a</color>b", whose tag has no partner, comes out as a
        // single run.
        if (!runs.empty() && runs.back().color == colors.back())
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), colors.back()});
    };
    for (const Token& token : tokens) {
        if (!token.paired) {
            append(token.text);
        } else if (token.kind == Token::Kind::Open) {
            colors.push_back(token.color);
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace longshot

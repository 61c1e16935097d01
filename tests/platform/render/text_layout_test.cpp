// Text layout with the baked font, and the sprites every image name draws with.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/font_atlas.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/text_layout.h"
#include "platform/ui/image.h"

namespace longshot {
namespace {

// Lays out short strings with a font baked afresh for each test and checks the line counts,
// extents, sizes and colours of the glyph quads that come out. Layouts go through layout(), which
// refills glyphs_, and are then measured with bounds() or on single quads. A measurement therefore
// belongs to the latest layout call and must be copied before the next one. The sprite test at the
// end uses no fixture and reads painted pixels out of an atlas of its own.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The font gets a 1024 by 512 part of the square bitmap. If the bake fails, the fatal
        // assertion below ends the set-up and gtest skips the test body, so no test dereferences a
        // null font_.
        font_ = FontAtlas::bake(defaultFontFile(), atlas_, {{0, 0}, {1024, 512}}, error);
        ASSERT_TRUE(font_) << error;
    }
    int layout(const std::string& text, TextStyle style, ScreenRect rect,
               Color color = {255, 255, 255, 255}) {
        glyphs_.clear();
        return layoutText(*font_, parseRichText(text, color), style, rect, glyphs_);
    }
    ScreenRect bounds() const {
        // Starts inside out so that the first glyph replaces both corners. Without glyphs it stays
        // that way, with min far above max.
        ScreenRect b{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const GlyphQuad& g : glyphs_) {
            b.min = glm::min(b.min, g.rect.min);
            b.max = glm::max(b.max, g.rect.max);
        }
        return b;
    }

    AtlasBitmap atlas_{1024, 1024};
    std::unique_ptr<FontAtlas> font_;
    std::vector<GlyphQuad> glyphs_;
};

TEST_F(TextLayoutTest, WrapsAtTheWidthBreaksAtNewlinesAndDrawsNoSpaces) {
    TextStyle style;
    style.fontSize = 20.0f;
    const ScreenRect narrow{{0, 0}, {90, 200}};
    EXPECT_GE(layout("one two three four", style, narrow), 3);
    // 3 + 3 + 5 + 4 letters; the three spaces between the words give no quads.
    EXPECT_EQ(glyphs_.size(), 15u) << "letters only";
    EXPECT_LE(bounds().max.x, 90.0f + 1.0f);

    style.wrap = false;
    EXPECT_EQ(layout("one two three four", style, narrow), 1);
    EXPECT_EQ(layout("one\ntwo", style, narrow), 2);
    // An empty text counts as no line at all, not as one empty line.
    EXPECT_EQ(layout("", style, narrow), 0);

    style.wrap = true;
    // Wrapping breaks between words only, so a word without a space is never split.
    EXPECT_EQ(layout("Unbreakablewordthatiswide", style, narrow), 1) << "one word stays whole";
}

TEST_F(TextLayoutTest, TextTooBigForItsRectangleShrinksUntilItFits) {
    TextStyle style;
    style.fontSize = 40.0f;
    const ScreenRect button{{10, 10}, {170, 60}};
    // One line too wide, a wrapped block too tall: both end up inside.
    for (bool wrap : {false, true}) {
        style.wrap = wrap;
        layout("CONTINUE MISSION", style, button);
        EXPECT_GE(bounds().min.x, button.min.x - 0.5f) << wrap;
        EXPECT_LE(bounds().max.x, button.max.x + 0.5f) << wrap;
        EXPECT_GE(bounds().min.y, button.min.y - 0.5f) << wrap;
        EXPECT_LE(bounds().max.y, button.max.y + 0.5f) << wrap;
    }
    // Text that fits keeps its size; without shrinking it runs over.
    layout("OK", style, button);
    // Height of two capitals at the full size of 40, kept as the yardstick for the unshrunk line
    // below.
    const float fitting = bounds().size().y;
    style.shrinkToFit = false;
    style.wrap = false;
    layout("CONTINUE MISSION", style, button);
    EXPECT_GT(bounds().max.x, button.max.x);
    // Both texts are all capitals, so nearly equal heights mean the same letter size; a line
    // shrunk to fit would be lower.
    EXPECT_NEAR(bounds().size().y, fitting, 2.0f);
}

TEST_F(TextLayoutTest, ThePlayersLargerTextGrowsWhereItFitsAndNeverBelowItsOwnSize) {
    TextStyle normal;
    normal.fontSize = 20.0f;
    layout("SETTINGS", normal, {{0, 0}, {1000, 100}});
    // The label's width at its own size with room to spare. The cases size their rectangles from
    // it, so 1.1 times this width leaves room for a tenth more.
    const float width = bounds().size().x;
    // How much larger the first letter is set at the player's size than at the label's own.
    struct Case {
        const char* what;
        const char* text;
        ScreenRect rect;
        bool wrap, shrink;
        int lines;  // at the larger size
        float lowest, highest;
    };
    const Case cases[] = {
        {"room to spare", "SETTINGS", {{0, 0}, {1000, 100}}, false, true, 1, 1.249f, 1.251f},
        {"room for a little more",
         "SETTINGS",
         {{0, 0}, {width * 1.1f, 100}},
         false,
         true,
         1,
         1.0f,
         1.1f},
        {"no room to grow", "SETTINGS", {{0, 0}, {width, 100}}, false, true, 1, 0.999f, 1.001f},
        {"shrunk already",
         "SETTINGS",
         {{0, 0}, {width * 0.7f, 100}},
         false,
         true,
         1,
         0.999f,
         1.001f},
        {"no room and no shrinking",
         "SETTINGS",
         {{0, 0}, {width * 1.1f, 100}},
         false,
         false,
         1,
         0.999f,
         1.001f},
        {"wrapped onto a second line",
         "SET TINGS",
         {{0, 0}, {width * 1.2f, 100}},
         true,
         true,
         2,
         1.249f,
         1.251f},
    };
    for (const Case& c : cases) {
        TextStyle style = normal;
        style.wrap = c.wrap;
        style.shrinkToFit = c.shrink;
        layout(c.text, style, c.rect);
        // Measured under the same wrap and shrink settings before largerBy is set. In the "shrunk
        // already" case this is the shrunk height, so a ratio near 1 means the larger setting
        // changed nothing.
        const float own = glyphs_.front().rect.size().y;
        style.largerBy = 1.25f;
        EXPECT_EQ(layout(c.text, style, c.rect), c.lines) << c.what;
        const ScreenRect larger = bounds();
        // Compares the first glyph, an S in every case, and not the whole box, because a second
        // line would add to the box's height. Wrapping lets "SET TINGS" reach the full 1.25 in a
        // rectangle only 1.2 times as wide, at the price of two lines.
        const float grown = glyphs_.front().rect.size().y / own;
        EXPECT_GE(grown, c.lowest) << c.what;
        EXPECT_LE(grown, c.highest) << c.what;
        if (c.shrink) {
            EXPECT_LE(larger.max.x, c.rect.max.x + 0.5f) << c.what;
            EXPECT_LE(larger.max.y, c.rect.max.y + 0.5f) << c.what;
        }
    }
}

TEST_F(TextLayoutTest, AlignsTheBlockInsideItsRectangle) {
    TextStyle style;
    style.fontSize = 30.0f;
    const ScreenRect rect{{100, 100}, {500, 300}};

    style.alignment = TextAlignment::MiddleCenter;
    layout("Centre", style, rect);
    EXPECT_NEAR(bounds().centre().x, 300.0f, 3.0f);
    EXPECT_NEAR(bounds().centre().y, 200.0f, 8.0f);

    style.alignment = TextAlignment::UpperLeft;
    layout("Corner", style, rect);
    EXPECT_NEAR(bounds().min.x, 100.0f, 4.0f);
    // y grows downwards, so the upper edge is the smaller value.
    EXPECT_NEAR(bounds().min.y, 100.0f, 10.0f);

    style.alignment = TextAlignment::LowerRight;
    layout("Corner", style, rect);
    EXPECT_NEAR(bounds().max.x, 500.0f, 4.0f);
    EXPECT_LE(bounds().max.y, 300.0f + 1.0f);
    // Together with the check above this holds the bottom of the text between 280 and 301, at the
    // lower edge and not merely inside.
    EXPECT_GT(bounds().max.y, 280.0f);
}

TEST_F(TextLayoutTest, GlyphsTakeTheColoursOfTheirRunsAndScaleWithTheSize) {
    TextStyle style;
    style.fontSize = 24.0f;
    layout("a<color=orange>bc</color>d", style, {{0, 0}, {400, 100}});
    ASSERT_EQ(glyphs_.size(), 4u);
    EXPECT_EQ(glyphs_[0].color, (Color{255, 255, 255, 255}));
    EXPECT_EQ(glyphs_[1].color, (Color{255, 165, 0, 255}));
    EXPECT_EQ(glyphs_[2].color, (Color{255, 165, 0, 255}));
    EXPECT_EQ(glyphs_[3].color, (Color{255, 255, 255, 255}));
    const float small = bounds().size().y;
    style.fontSize = 48.0f;
    // The same four letters as before without the tags, so only the font size differs between the
    // two heights.
    layout("abcd", style, {{0, 0}, {400, 100}});
    EXPECT_NEAR(bounds().size().y, 2.0f * small, 1.5f);
}

TEST_F(TextLayoutTest, DecodesUtf8AndShowsBrokenBytesAsReplacements) {
    EXPECT_EQ(decodeUtf8("é€"), std::u32string(U"\u00E9\u20AC"));
    // 0xC3 opens a two-byte character, but the text ends there; the unfinished sequence becomes
    // one replacement character.
    EXPECT_EQ(decodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    // The literal is in two pieces because a hex escape takes in every hex digit after it, and b
    // is one. 0xFF occurs nowhere in UTF-8, and the letter after it must survive.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              std::u32string(U"\uFFFDb"));
    // A character the font was not baked with draws as the question mark.
    TextStyle style;
    layout("\u4E2D", style, {{0, 0}, {100, 100}});
    ASSERT_EQ(glyphs_.size(), 1u);
    const Glyph& question = font_->glyph(U'?');
    EXPECT_EQ(glyphs_[0].uvMin, question.uvMin);
}

TEST(SpriteSheetTest, EverySpriteNameHasAShapeOrAPaintedIcon) {
    AtlasBitmap atlas(1024, 512);
    const SpriteSheet sheet(atlas, {{0, 0}, {1024, 512}});
    for (std::string_view name : spriteNames()) {
        SCOPED_TRACE(std::string(name));
        const SpriteLook look = sheet.look(name);
        if (name == "rectangle") {
            EXPECT_EQ(look.shape, SpriteShape::Solid);
        } else if (isIcon(name)) {
            ASSERT_EQ(look.shape, SpriteShape::Mask);
            // Some of the cell is painted, and not all of it.
            const glm::ivec2 from(look.uvMin * glm::vec2(1024, 512));
            // Texture coordinates times the sheet's size give pixels; this far corner is left out
            // by the loops.
            const glm::ivec2 to(look.uvMax * glm::vec2(1024, 512));
            int painted = 0;
            for (int y = from.y; y < to.y; ++y)
                for (int x = from.x; x < to.x; ++x) painted += atlas.value({x, y}) > 127 ? 1 : 0;
            const int cell = (to.x - from.x) * (to.y - from.y);
            // In a cell of 64 by 64, for example, 4096 pixels, more than 409 and fewer than 3686
            // must be painted.
            EXPECT_GT(painted, cell / 10);
            EXPECT_LT(painted, cell * 9 / 10);
        } else {
            // Solid is also what an unknown name gets, as checked below, so a listed name without
            // a look of its own fails here.
            EXPECT_NE(look.shape, SpriteShape::Solid) << "a shape the shader draws";
        }
    }
    EXPECT_EQ(sheet.look("no such sprite").shape, SpriteShape::Solid);
}

}  // namespace
}  // namespace longshot

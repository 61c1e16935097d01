// Rich text: colour runs, nesting, and the game's malformed markup shown as written.
#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"

namespace longshot {

// Checks that markup text is split into coloured runs, by comparing the complete list of runs, so
// text, colour, order and count must agree. The parameterised cases feed the parser short strings
// with white as the base colour, and two longer messages exercise broken tags among good ones. The
// last test reaches the same result through a label, whose own colour then serves as the base. The
// printer for runs stands outside the unnamed namespace so that argument-dependent lookup from
// GoogleTest can find it when a comparison fails.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << '"' << run.text << "\" #" << int(run.color.r) << ',' << int(run.color.g) << ','
         << int(run.color.b) << ',' << int(run.color.a);
}

namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kOrange{255, 165, 0, 255};
constexpr Color kRed{255, 0, 0, 255};

struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
    // Defined inside the class, this is found through the argument's type, so GoogleTest names a
    // failing case by its markup instead of dumping bytes.
    friend void PrintTo(const RichCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, GivesTheseRuns) {
    EXPECT_EQ(parseRichText(GetParam().text, kWhite), GetParam().runs);
}

// In the nested case a closing tag returns to the enclosing colour, not to the base: d is red
// again after the orange c. Hex 80 is alpha 128, while six digits give alpha 255. In the last case
// the first < begins no tag and stays white, and the second > comes after the tag has ended, so it
// is red text.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichText,
    ::testing::Values(RichCase{"", {}}, RichCase{"KILL 3 ZOMBIES", {{"KILL 3 ZOMBIES", kWhite}}},
                      RichCase{"<color=orange>HOSTAGE</color> SITUATION",
                               {{"HOSTAGE", kOrange}, {" SITUATION", kWhite}}},
                      RichCase{
                          "a<color=#FF0000>b<color=orange>c</color>d</color>e",
                          {{"a", kWhite}, {"b", kRed}, {"c", kOrange}, {"d", kRed}, {"e", kWhite}}},
                      RichCase{"<color=#ff000080>x</color>", {{"x", {255, 0, 0, 128}}}},
                      // A tag around nothing leaves no run.
                      RichCase{"<color=red></color>ok", {{"ok", kWhite}}},
                      // Unknown colours and stray or unclosed tags read as the characters written.
                      RichCase{"<color=banana>x</color>", {{"<color=banana>x</color>", kWhite}}},
                      RichCase{"<color=orange>open", {{"<color=orange>open", kWhite}}},
                      RichCase{"done</color>", {{"done</color>", kWhite}}},
                      RichCase{"<color=orange", {{"<color=orange", kWhite}}},
                      RichCase{"<<color=red>>x</color>", {{"<", kWhite}, {">x", kRed}}}));

TEST(RichTextFromTheGame, MalformedMarkupIsShownAsWritten) {
    // The second opening tag lacks its own >, so its closing tag has no partner and both stay in
    // one white run with the words around them.
    const std::string spotted =
        "<color=orange>ZOMBIES</color> HAVE SEEN YOU, AND MOVING IN YOUR DIRECTION, "
        "<color=orange.PROTECT YOURSELF</color> !!!";
    EXPECT_EQ(parseRichText(spotted, kWhite),
              (std::vector<TextRun>{{"ZOMBIES", kOrange},
                                    {" HAVE SEEN YOU, AND MOVING IN YOUR DIRECTION, "
                                     "<color=orange.PROTECT YOURSELF</color> !!!",
                                     kWhite}}));

    // The first tag is never closed ("</color." is no closing tag), so it shows as written;
    // the well-formed pairs after it still colour their words.
    const std::string herd =
        "A <color=orange>HRED OF ZOMBIES</color. IS MOVING TOWARDS YOU LUCKILY THERE IS A "
        "<color=orange>BARREL</color> FULL F FUEL ON THE ROAD <color=orange>SHOOT IT</color> TO "
        "KILL ALL OF THEM...";
    // The closing tag after BARREL pairs with the nearest opening tag before it, not with the
    // unclosed first one. The literal tag also merges with its surrounding text into a single run.
    EXPECT_EQ(
        parseRichText(herd, kWhite),
        (std::vector<TextRun>{
            {"A <color=orange>HRED OF ZOMBIES</color. IS MOVING TOWARDS YOU LUCKILY THERE IS A ",
             kWhite},
            {"BARREL", kOrange},
            {" FULL F FUEL ON THE ROAD ", kWhite},
            {"SHOOT IT", kOrange},
            {" TO KILL ALL OF THEM...", kWhite}}));
}

TEST(LabelRuns, FollowTextColourAndTheRichTextSwitch) {
    Label label;
    label.text = "<color=orange>GO</color>!";
    // A colour other than white shows that untagged text takes the label's colour, while GO keeps
    // the colour of its tag.
    label.color = kRed;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"GO", kOrange}, {"!", kRed}}));
    label.richText = false;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"<color=orange>GO</color>!", kRed}}));
    // Empty text gives an empty list even with rich text off, so callers must check before reading
    // the first run.
    label.text = "";
    EXPECT_TRUE(label.runs().empty());
}

}  // namespace
}  // namespace longshot

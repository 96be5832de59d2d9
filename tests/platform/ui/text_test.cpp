/*
 * Lays out strings through TextLayout, or through a Text component in the last test, and checks
 * line breaks, markup, shrinking, fonts and the reuse of a finished layout. Many checks read the
 * placed glyphs, which leave out spaces and tags, so an index counts visible characters only.
 */
#include "platform/ui/text.h"

#include "support/game_test.h"

namespace {

using TextTest = GameTest;
using testing::ElementsAreArray;

/// The lines into which the text breaks in a box of so many ems, without their spaces.
std::vector<std::u32string> Lines(std::string_view text, float ems) {
    constexpr float kSize = 40.0f;
    std::vector<std::u32string> lines;
    std::optional<float> baseLine;
    for (const TextLayout::Placed& placed : TextLayout::Of(text, {.size = kSize}, {ems * kSize, 1000.0f}).glyphs) {
        // A new pen height means a new line. The optional starts empty and so differs from the
        // first glyph, which opens the first line.
        if (std::exchange(baseLine, placed.pen.y) != placed.pen.y) lines.emplace_back();
        lines.back() += placed.glyph->character;
    }
    return lines;
}

TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
    struct Case {
        std::string_view text;
        float ems;
        std::vector<std::u32string> lines;
    };
    // Four ems would hold 光の剣士, but 剣士団 stays whole and moves down. A full stop may not open a
    // line, so 地 goes down with it, and an opening bracket may not end one. A no-break space gives
    // way only where the text it joins is too wide for a line. The Korean text breaks at its
    // space.
    const Case cases[] = {
        {"hold my hand", 4.0f, {U"holdmy", U"hand"}},      {"one\ntwo", 20.0f, {U"one", U"two"}},
        {"hold my\u00A0hand", 4.5f, {U"hold", U"myhand"}}, {"hold\u00A0my\u00A0hand", 4.0f, {U"holdmy", U"hand"}},
        {"古い墓の上で", 4.0f, {U"古い墓の", U"上で"}},    {"光の剣士団", 4.0f, {U"光の", U"剣士団"}},
        {"地下墓地。次", 4.0f, {U"地下墓", U"地。次"}},    {"大墓地「光」", 4.0f, {U"大墓地", U"「光」"}},
        {"손을 놓지마라", 4.5f, {U"손을", U"놓지마라"}},
    };
    for (const Case& c : cases) EXPECT_THAT(Lines(c.text, c.ems), ElementsAreArray(c.lines)) << c.text;
}

TEST_F(TextTest, AppliesNestedMarkupAndKeepsWhatIsNoTag) {
    const TextLayout layout = TextLayout::Of("a<color=#FF0000>b<size=72><color=white>c</color></size>d</color>e", {});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[1].color, Color::Parse("#FF0000"));
    EXPECT_EQ(layout.glyphs[2].color, Color::White());
    EXPECT_FLOAT_EQ(layout.glyphs[2].size, 72.0f);
    // Closing the inner tags brings back the outer red, and after the last closing tag no colour
    // is set at all.
    EXPECT_EQ(layout.glyphs[3].color, layout.glyphs[1].color);
    EXPECT_FALSE(layout.glyphs[4].color);

    // Bad values, an unfinished tag and a character cut off after two of its three bytes all stay
    // as they are.
    for (const std::string text : {"1 < 2 > 0", "<color=nothing>", "<size=-3>", "<b", "cut \xE3\x81"}) {
        EXPECT_EQ(ui::PlainText(text), text);
    }
    // Closing tags that match no open one are dropped.
    EXPECT_EQ(ui::PlainText("</color></b>x"), "x");
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustOrMay) {
    const TextStyle style{.size = 60.0f, .minSize = 30.0f};
    EXPECT_EQ(TextLayout::Of("Gravelight", style, {600, 80}).size, 60.0f);

    const TextLayout shrunk = TextLayout::Of("Gravelight", style, {200, 400});
    // There is height for more lines, but the word is not split while shrinking can keep it whole,
    // so it shrinks to about the full width.
    EXPECT_EQ(shrunk.lines, 1);
    EXPECT_NEAR(shrunk.extent.x, 195.0f, 5.0f);

    // The first line ends after から, not between its two characters.
    const TextLayout label = TextLayout::Of("ダンジョンから出る", style, {360, 400});
    // Glyph 6 is ら. At size 60 only six characters fit into 360 pixels, so the text shrinks to
    // take the seventh along.
    EXPECT_EQ(label.glyphs[6].pen.y, label.glyphs[0].pen.y);
    EXPECT_EQ(label.lines, 2);

    const TextLayout cramped = TextLayout::Of("Gravelight", style, {60, 40});
    // Shrinking stops at the minimum size even though the word still does not fit.
    EXPECT_EQ(cramped.size, 30.0f);
    EXPECT_TRUE(cramped.overflows && cramped.splitsWord);
}

TEST_F(TextTest, HeadingsFallBackForJapaneseAndKorean) {
    const TextLayout layout = TextLayout::Of("A墓빛", {.face = FontFace::Heading});
    for (const TextLayout::Placed& placed : layout.glyphs) EXPECT_FALSE(placed.glyph->missing);
    EXPECT_NE(layout.glyphs[0].glyph->font, layout.glyphs[1].glyph->font);
}

TEST_F(TextTest, IsLaidOutAgainOnlyAfterAChange) {
    const Ref<Text> text =
        Build("{rect: {size: [400, 200]}, components: {Text: {text: hold my hand}}}")->GetComponent<Text>();
    // The address is compared, not the contents, because a fresh layout of the same words would
    // have equal glyphs.
    const auto* glyphs = text->layout().glyphs.data();
    text->text("hold my hand");
    EXPECT_EQ(text->layout().glyphs.data(), glyphs);

    text->rectTransform()->size({100, 200});
    EXPECT_EQ(text->layout().lines, 3);
    text->text("go");
    EXPECT_EQ(text->layout().glyphs.size(), 2u);
}

}  // namespace

/*
 * Builds small interfaces from inline scene text, steps a frame after each change and compares the
 * resulting rectangles with sizes worked out by hand. One test nests a row and a grid in a fitted
 * column, the other lets a bubble follow its text. The layouts are left to run with the frame; no
 * test calls them directly.
 */
#include "platform/ui/layout.h"

#include "platform/ui/text.h"
#include "support/game_test.h"

namespace {

using LayoutTest = GameTest;

Vector4 Box(std::string_view name) {
    const Rect rect = scene::Find(name)->rectTransform()->screenRect();
    // Left, bottom, right and top, rounded so that float error does not fail an exact comparison.
    return glm::round(Vector4(rect.min, rect.max));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    Build(R"(
name: Column
rect: {anchor: bottom-left, size: [400, 10]}
components: {ColumnLayout: {padding: [10, 20, 30, 40], spacing: 5, stretch: true, fit: Height}}
children:
  - name: Row
    rect: {size: [1, 50]}
    components: {RowLayout: {spacing: 20, share: true, align: Bottom}}
    children: [{name: Left, rect: {size: 30}}, {name: Right, rect: {anchor: top-right, size: 40}}]
  - {name: Off, active: false, rect: {size: 500}}
  - {name: Free, rect: {size: 500}, components: {IgnoreLayout: {}}}
  - name: Grid
    components: {GridLayout: {cell: 100, spacing: 10, align: TopLeft, fit: Height}}
    children: [{name: A}, {name: B}, {name: C}, {name: D}]
)");
    Step();
    // Padding 40 above, the row's 50, a gap of 5, two grid rows at 210 and padding 20 below make
    // 325. Off and Free add neither size nor spacing.
    EXPECT_EQ(Box("Column"), Vector4(0, 0, 400, 325));
    // The row is 400 - 10 - 30 = 360 wide, so each child gets (360 - 20) / 2 = 170.
    EXPECT_EQ(Box("Left"), Vector4(10, 235, 180, 265));
    EXPECT_EQ(Box("Right"), Vector4(200, 235, 370, 275));
    EXPECT_EQ(Box("C"), Vector4(230, 130, 330, 230));
    // Three cells take 320 of 360 pixels and a fourth would need 430, so D opens a second row.
    EXPECT_EQ(Box("D"), Vector4(10, 20, 110, 120));

    scene::Find("A")->SetActive(false);
    Step();
    EXPECT_EQ(Box("Column").w, 215.0f);
}

TEST_F(LayoutTest, ABubbleGrowsWithItsTextAndThenWraps) {
    const Ref<Text> text = Build(R"(
name: Bubble
rect: {size: 10}
components: {RowLayout: {padding: 20, fit: Both}}
children: [{name: Words, rect: {size: 10}, components: {Text: {}, TextFitter: {fit: Both, maxWidth: 300}}}]
)")
                               ->GetComponentInChildren<Text>();
    for (const auto& [words, lines] : {std::pair("Wait!", 1), std::pair("Wait for me, I cannot keep up", 2)}) {
        text->text(words);
        Step();
        EXPECT_EQ(text->layout().lines, lines);
        EXPECT_FALSE(text->layout().overflows);
        // The padding is 20 on either side of the text.
        EXPECT_NEAR(scene::Find("Bubble")->rectTransform()->size().x, text->layout().extent.x + 40.0f, 1.0f);
    }
}

}  // namespace

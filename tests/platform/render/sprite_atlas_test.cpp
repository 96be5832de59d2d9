/*
 * Holds the painted sprite atlas against the outlines that bound its shapes. One case walks the
 * pixels of each shape's cell and tests those that show against the outline's box and diamond; the
 * other limits how much of the square an outline may take. Both measure where a cell spans -1 to 1
 * on each axis.
 */
#include "platform/render/world/sprite_atlas.h"

#include <gtest/gtest.h>

#include "platform/core/names.h"

namespace {

using render::sprite_atlas::OutlineOf;

/// The atlas is painted once for all cases.
const Picture& Atlas() {
    static const Picture atlas = render::sprite_atlas::Paint();
    return atlas;
}

// A sprite is drawn only within its outline, so a pixel that shows outside it would be lost from the picture.
TEST(SpriteAtlasTest, EveryPixelThatShowsLiesInsideItsShapesOutline) {
    const Vector2 size(Atlas().width, Atlas().height);
    for (const Enumerator& entry : Enumerators<SpriteShape>()) {
        const auto shape = static_cast<SpriteShape>(entry.value);
        const Rect region = render::sprite_atlas::Region(shape);
        // The region runs from the middle of the cell's first pixel to the middle of its last.
        // Half a pixel therefore comes off the corner and one is added to the width: a region 63
        // pixels wide is a cell of 64.
        const glm::ivec2 corner(glm::round(region.min * size - 0.5f));
        const int cell = static_cast<int>(std::lround(region.size().x * size.x)) + 1;
        const float pixel = 2.0f / cell;
        const auto& outline = OutlineOf(shape);
        int shown = 0;
        int outside = 0;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                if (Atlas().at(corner.x + x, corner.y + y)[0] == 0) continue;
                ++shown;
                const Vector2 middle = (Vector2(x, y) + 0.5f) * pixel - 1.0f;
                // The pixel's corner farthest from the centre: if that is within |x| + |y| <=
                // diamond, so is the whole pixel.
                const Vector2 near = glm::abs(middle) + pixel * 0.5f;
                const bool inBox = glm::all(glm::greaterThanEqual(middle - pixel * 0.5f, outline.box.min)) &&
                                   glm::all(glm::lessThanEqual(middle + pixel * 0.5f, outline.box.max));
                const bool inDiamond = outline.diamond <= 0.0f || near.x + near.y <= outline.diamond + 1e-4f;
                outside += inBox && inDiamond ? 0 : 1;
            }
        }
        EXPECT_GT(shown, 0) << entry.name;
        EXPECT_EQ(outside, 0) << entry.name << " has pixels outside its outline";
    }
}

TEST(SpriteAtlasTest, ThinAndPointedShapesAreDrawnInLessThanTheirSquare) {
    Atlas();
    const auto area = [](SpriteShape shape) {
        const auto& outline = OutlineOf(shape);
        // As a share of the square, whose area is 4. A diamond of d covers 2 * d * d, a share of d
        // * d / 2: 0.5 for d = 1. The smaller share is an upper bound where both apply.
        const float box = outline.box.size().x * outline.box.size().y / 4.0f;
        return outline.diamond > 0.0f ? std::min(box, outline.diamond * outline.diamond / 2.0f) : box;
    };
    // Of the whole square.
    const std::vector<std::pair<SpriteShape, float>> most{{SpriteShape::Spark, 0.5f},
                                                          {SpriteShape::Star, 0.5f},
                                                          {SpriteShape::Flame, 0.7f},
                                                          {SpriteShape::MarkerHalf, 0.55f},
                                                          {SpriteShape::Disc, 1.0f}};
    for (const auto& [shape, share] : most) EXPECT_LE(area(shape), share) << EnumName(shape);
    EXPECT_GT(OutlineOf(SpriteShape::Spark).diamond, 0.0f);
    EXPECT_EQ(OutlineOf(SpriteShape::Glow).diamond, 0.0f) << "a round glow fills its diamond's corners";
}

}  // namespace

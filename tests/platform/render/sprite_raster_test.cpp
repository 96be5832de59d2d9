#include "platform/render/sprite_raster.h"

#include "support/game_test.h"

namespace {

/// A disc over a soft gradient, whose edges every size draws a little differently.
constexpr std::string_view kWide = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
<stop offset="0%" stop-color="#203040"/><stop offset="100%" stop-color="#E0C080"/></linearGradient></defs>
<path d="M0 0H200V100H0Z" fill="url(#g)"/><circle cx="70" cy="50" r="37" fill="#C02020" fill-opacity="0.8"/>
</svg>)svg";

/// Red, and too small to be baked ahead.
constexpr std::string_view kSmallRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<path d="M0 0H40V40H0Z" fill="#FF0000"/></svg>)";

/// The root of the mean square difference of the channels, out of 255.
double Difference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            const double step = a.pixels[i][channel] - b.pixels[i][channel];
            sum += step * step;
        }
    }
    return std::sqrt(sum / (4.0 * static_cast<double>(a.pixels.size())));
}

class SpriteRasterTest : public GameTest {};

TEST_F(SpriteRasterTest, BakedRastersDrawWhatTheFileDrawsAtEachScale) {
    AddContent("pictures/test/wide.svg", kWide);
    const Asset<Sprite> sprite = content::Load<Sprite>("test/wide");
    // The whole size and the half are baked; the quarter's 50 pixels are too few.
    EXPECT_TRUE(content::Locate(sprite_raster::kKind, "test/wide@2"));
    EXPECT_FALSE(content::Locate(sprite_raster::kKind, "test/wide@4"));

    struct Case {
        float scale;
        double mostDifference;  // 0: the same to the pixel
    };
    for (const Case& at : {Case{1.0f, 0.0}, Case{0.5f, 0.0}, Case{0.7f, 3.0}, Case{0.36f, 3.0}, Case{0.1f, 3.0}}) {
        const std::optional<Picture> baked = sprite_raster::FromBaked(*sprite, at.scale);
        const Picture drawn = sprite_raster::Draw(*sprite, at.scale);
        ASSERT_TRUE(baked) << at.scale;
        ASSERT_EQ(baked->width, drawn.width) << at.scale;
        ASSERT_EQ(baked->height, drawn.height) << at.scale;
        if (at.mostDifference == 0.0) {
            EXPECT_EQ(baked->pixels, drawn.pixels) << at.scale;
        } else {
            EXPECT_LE(Difference(*baked, drawn), at.mostDifference) << at.scale;
        }
    }
    // Larger than its own size, it is drawn from the file.
    EXPECT_FALSE(sprite_raster::FromBaked(*sprite, 1.5f));
}

TEST_F(SpriteRasterTest, APictureLaidOverAShippedOneIsNeverShownThroughTheShippedRasters) {
    ASSERT_TRUE(content::Locate(sprite_raster::kKind, "title/cemetery@4"));
    AddContent("pictures/title/cemetery.svg", kSmallRed);
    const Asset<Sprite> sprite = content::Load<Sprite>("title/cemetery");
    EXPECT_FALSE(sprite_raster::FromBaked(*sprite, 0.25f));
    // The shipped picture itself still has them.
    EXPECT_TRUE(sprite_raster::FromBaked(*content::LoadResource<Sprite>("title/cemetery"), 0.25f));
}

TEST(SpriteRasterShrink, AveragesWhatEachPixelCovers) {
    Picture row(3, 2);
    for (int y = 0; y < 2; ++y) row.at(1, y) = {255, 90, 0, 255};
    // Each of the two pixels covers one and a half: a whole one of its own side and half of the middle.
    const Picture shrunk = sprite_raster::Shrink(row, 2, 1);
    ASSERT_EQ(shrunk.width, 2);
    ASSERT_EQ(shrunk.height, 1);
    EXPECT_EQ(shrunk.at(0, 0), (Picture::Pixel{85, 30, 0, 85}));
    EXPECT_EQ(shrunk.at(1, 0), (Picture::Pixel{85, 30, 0, 85}));
    EXPECT_EQ(sprite_raster::Shrink(row, 3, 2).pixels, row.pixels);
    EXPECT_EQ(sprite_raster::Shrink(row, 6, 4).width, 3);  // never enlarged
}

}  // namespace

namespace {

TEST(SpriteRasterFile, KeepsEveryPixelAndNamesADamagedFile) {
    // Runs longer than one step holds, colours seen before, small and large steps and changes of opacity.
    Picture picture(150, 3);
    for (int x = 0; x < picture.width; ++x) {
        picture.at(x, 1) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(x / 3), static_cast<uint8_t>(255 - x),
                            255};
        picture.at(x, 2) = x % 4 == 0 ? Picture::Pixel{9, 9, 9, static_cast<uint8_t>(x)} : picture.at(x % 5, 1);
    }
    const std::string bytes = sprite_raster::Encode(picture);
    EXPECT_EQ(sprite_raster::Decode(bytes, "rasters/a@1.raster").pixels, picture.pixels);
    for (const std::string_view damaged : {std::string_view(bytes).substr(0, bytes.size() - 1),
                                           std::string_view(bytes).substr(0, 8), std::string_view("GLR0")}) {
        EXPECT_THAT(ErrorOf([&] { sprite_raster::Decode(damaged, "rasters/a@1.raster"); }),
                    testing::HasSubstr("rasters/a@1.raster"));
    }
}

}  // namespace

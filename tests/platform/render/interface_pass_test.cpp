#include "platform/render/interface_pass.h"

#include "platform/render/atlas.h"
#include "platform/render/frame.h"
#include "platform/render/gl.h"
#include "platform/render/window.h"
#include "platform/ui/effects.h"
#include "platform/ui/image.h"
#include "support/game_test.h"

namespace {

/// Red within a blue border of 10 pixels, whose left side is green.
constexpr std::string_view kFramed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" data-slice="10">
<path d="M0 0H40V40H0Z" fill="#0000FF"/><path d="M10 10H30V30H10Z" fill="#FF0000"/><path d="M0 0H10V40H0Z" fill="#00FF00"/>
</svg>)";

class Wedge : public Graphic {
    void OnPopulateMesh(VertexBuilder& builder) override {
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 200), Vector2(200, 0)})
            builder.AddVertex(corner, {1, 0, 0});
        builder.AddTriangle(0, 1, 2);
    }
};

class InterfacePassTest : public GameTest {
protected:
    /// An object of 200 by 200 in the bottom left corner.
    static Ref<SceneObject> Square(std::string_view components) {
        return Build(
            fmt::format("{{rect: {{anchor: bottom-left, size: 200}}, components: {{Canvas: {{}}, {}}}}}", components));
    }

    /// A letter for the colour at each point: black is '.', half white is 'h'.
    static std::string Colors(std::initializer_list<glm::ivec2> points) {
        const Picture picture = render::Capture();
        std::string letters;
        for (const glm::ivec2& point : points) {
            const Picture::Pixel pixel = picture.at(point.x / 2, picture.height - 1 - point.y / 2);
            const bool half = std::abs(pixel[0] - 128) < 4 && pixel[0] == pixel[2];
            letters += half ? 'h' : ".rgybmcw"[(pixel[0] > 128) + 2 * (pixel[1] > 128) + 4 * (pixel[2] > 128)];
        }
        return letters;
    }
};

TEST_F(InterfacePassTest, DrawsFillsEffectsAndMeshes) {
    Register<Wedge>();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Image: {color: '#FFFF00'}", "yyyy"},
        {"Image: {fill: Right, fillAmount: 0.5}", "ww.."},
        {"Image: {fill: Down, fillAmount: 0.5}", ".ww."},
        {"Image: {fill: Clockwise, fillAmount: 0.25}", "..w."},
        {"Image: {fill: CounterClockwise, fillAmount: 0.75}", "ww.w"},
        {"Image: {}, CanvasGroup: {alpha: 0.5}", "hhhh"},
        {"Image: {}, ColorEffect: {color: '#00FF00', colorFactor: 1}", "gggg"},
        {"Image: {}, DissolveEffect: {effectFactor: 1}", "...."},
        {"Image: {}, DissolveEffect: {effectFactor: 1, reverse: true}", "wwww"},
        {"Image: {}, TransitionEffect: {effectFactor: 0.5}", "hhhh"},
        {"Wedge: {}", "rr.r"},
        // A shade's steps run from its bottom edge to its top.
        {"Shade: {opacities: [1, 0]}", "w..w"},
        {"Shade: {opacities: [0, 1, 0]}", ".ww."},
        {"Shade: {opacities: [0.5]}", "hhhh"},
    };
    for (const auto& [components, expected] : cases) {
        const Ref<SceneObject> square = Square(components);
        EXPECT_EQ(Colors({{40, 40}, {40, 140}, {140, 140}, {140, 40}}), expected) << components;
        DestroyImmediate(square);
    }
}

TEST_F(InterfacePassTest, KeepsBordersWhenStretchedFlippedAndFilled) {
    AddContent("pictures/framed.svg", kFramed);
    const Ref<Image> image = Square("Image: {sprite: framed}")->GetComponent<Image>();
    const auto across = [] { return Colors({{4, 100}, {16, 100}, {184, 100}, {196, 100}, {60, 196}}); };
    EXPECT_EQ(across(), "grrbb");
    image->Flip(true, false);
    EXPECT_EQ(across(), "brrgb");
    image->fill(Image::Fill::Right);
    image->fillAmount(0.5f);
    EXPECT_EQ(across(), "br..b");
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->size(), Vector2(40));
}

// Plain colours are drawn apart, by a shader that reads no picture.
TEST_F(InterfacePassTest, ClipsAndDrawsPicturesAndTextInOneBatchAndColoursInAnotherAlsoAfterARestart) {
    for (int game = 0; game < 2; ++game, Restart()) {
        const Ref<SceneObject> square = Square("RectClip: {}");
        for (const std::string_view child : {"Image: {sprite: ui/panel}", "Text: {text: 墓}", "Image: {}"}) {
            Build(fmt::format("{{rect: {{size: 600}}, components: {{{}}}}}", child))
                ->transform()
                ->SetParent(square->transform(), false);
        }
        EXPECT_EQ(Colors({{190, 190}, {210, 190}}), "w.");
        EXPECT_EQ(render::InterfaceBatches(), 2);
    }
}

TEST_F(InterfacePassTest, ADamagedPictureIsNamed) {
    for (const std::string name : {"empty.svg", "sizeless.svg", "short.png"}) {
        AddContent("pictures/" + name, name == "sizeless.svg" ? "<svg></svg>" : "");
        EXPECT_THAT(ErrorOf([&] { content::Load<Sprite>(name); }), testing::HasSubstr("pictures/" + name));
    }
}

// Stretched over the whole screen, a picture is drawn anew at the size shown, unless it is soft: then it keeps its own.
TEST_F(InterfacePassTest, ASoftPictureIsNeverDrawnLargerThanItsOwnSize) {
    constexpr std::string_view kGlow = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"{}>
<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#000000"/></radialGradient>
</defs><path d="M0 0H64V64H0Z" fill="url(#g)"/></svg>)svg";
    AddContent("pictures/sharp.svg", fmt::format(kGlow, ""));
    AddContent("pictures/soft.svg", fmt::format(kGlow, " data-soft=\"true\""));
    render::RequireContext();
    Atlas& atlas = gl::PerContext<Atlas>();
    atlas.BeginFrame(1.0f);
    const std::tuple<std::string_view, float, int> cases[] = {
        {"sharp", 8.0f, 512}, {"soft", 8.0f, 64}, {"sharp", 0.5f, 32}, {"soft", 0.5f, 32}};
    for (const auto& [name, magnification, pixels] : cases) {
        const Atlas::Region& region = atlas.Find(*content::Load<Sprite>(name), magnification);
        const float wide = (region.topRight.x - region.bottomLeft.x) * static_cast<float>(region.texture->width());
        EXPECT_NEAR(wide, pixels, 0.01f) << name << " at " << magnification;
    }
}

// Pictures of many heights share a page, each at its own size where no other lies.
TEST_F(InterfacePassTest, PicturesOfManyHeightsShareOnePageWithoutOverlapping) {
    constexpr std::string_view kBlock = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
<path d="M0 0H{0}V{1}H0Z" fill="#FF0000"/></svg>)svg";
    AddContent("pictures/first.svg", fmt::format(kBlock, 8, 8));
    render::RequireContext();
    Atlas& atlas = gl::PerContext<Atlas>();
    atlas.BeginFrame(1.0f);
    std::vector<Atlas::Region> regions{atlas.Find(*content::Load<Sprite>("first"))};
    // Half a page in all, in many heights: packed in rows of one height each, they took three pages.
    const int page = regions.front().texture->width();
    std::vector<glm::ivec2> sizes{{8, 8}};
    for (int i = 0; i < 24; ++i) sizes.push_back(glm::ivec2(60 + 29 * (i % 7), 40 + 9 * i) * page / 1024);
    for (size_t i = 1; i < sizes.size(); ++i) {
        AddContent(fmt::format("pictures/block{}.svg", i), fmt::format(kBlock, sizes[i].x, sizes[i].y));
    }
    for (size_t i = 1; i < sizes.size(); ++i) {
        regions.push_back(atlas.Find(*content::Load<Sprite>(fmt::format("block{}", i))));
    }

    const gl::Texture& first = *regions.front().texture;
    const Vector2 texels(first.width(), first.height());
    std::vector<Rect> taken;
    for (size_t i = 0; i < regions.size(); ++i) {
        const Atlas::Region& region = regions[i];
        ASSERT_EQ(region.texture, &first) << "block" << i;
        const Rect box{glm::min(region.bottomLeft, region.topRight) * texels,
                       glm::max(region.bottomLeft, region.topRight) * texels};
        EXPECT_EQ(glm::round(box.size()), Vector2(sizes[i])) << "block" << i;
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.min, Vector2(0.0f))) &&
                    glm::all(glm::lessThanEqual(box.max, texels)))
            << "block" << i;
        for (const Rect& other : taken) {
            const bool apart =
                glm::any(glm::lessThanEqual(box.max, other.min)) || glm::any(glm::lessThanEqual(other.max, box.min));
            EXPECT_TRUE(apart) << "block" << i;
        }
        taken.push_back(box);
    }
}

// The first frame's pictures and glyphs are made while the window opens; drawn from them, it is the same frame.
TEST_F(InterfacePassTest, AFrameDrawnFromWhatWasPreparedIsTheSame) {
    AddContent("pictures/framed.svg", kFramed);
    const auto frame = [&](bool prepared) {
        Square("Image: {sprite: framed}");
        Build("{rect: {size: 300}, components: {Text: {text: 墓ab}, Canvas: {}}}");
        Build("{rect: {anchor: top-right, size: 100}, components: {Image: {sprite: ui/panel}, Canvas: {}}}");
        if (prepared) render::PrepareFrame(kScreenWidth / 2);
        return render::Capture().pixels;
    };
    const std::vector<Picture::Pixel> drawnAtOnce = frame(false);
    Restart();
    EXPECT_EQ(frame(true), drawnAtOnce);
}

// A window that opened in the background shows the scene's backdrop at once, and the whole frame at its next drawing.
TEST_F(InterfacePassTest, TheBackdropIsTheFirstOpaquePictureOverTheWholeScreenWithNothingAboveIt) {
    AddContent("pictures/framed.svg", kFramed);
    render::RequireContext();
    const gl::RenderTarget target(kScreenWidth / 4, kScreenHeight / 4, false);
    const auto middle = [&] {
        const Picture picture = target.Read();
        const Picture::Pixel pixel = picture.at(picture.width / 2, picture.height / 2);
        return std::array{pixel[0], pixel[1], pixel[2]};
    };
    const Ref<SceneObject> canvas = Build("{rect: {anchor: stretch}, components: {Canvas: {}}}");
    for (const std::string_view child : {"{rect: {anchor: stretch}, components: {Image: {sprite: framed}}}",
                                         "{rect: {size: 300}, components: {Image: {color: '#FFFF00'}}}"}) {
        Build(child)->transform()->SetParent(canvas->transform(), false);
    }
    const Ref<Image> backdrop = canvas->transform()->GetChild(0)->object()->GetComponent<Image>();

    ASSERT_TRUE(render::DrawBackdrop(target, false));
    EXPECT_EQ(middle(), (std::array<uint8_t, 3>{255, 0, 0}));
    render::DrawFrame(target);
    EXPECT_EQ(middle(), (std::array<uint8_t, 3>{255, 255, 0}));

    // A picture that lets what lies beneath show through is no backdrop.
    backdrop->color(Color(1, 1, 1, 0.5f));
    EXPECT_FALSE(render::DrawBackdrop(target, false));
}

// Over the window, a backdrop that is nothing but a picture of the window's size is copied in as it was prepared,
// without a draw call, and over a window with no bars beside the picture with no clear before it either; any other is
// drawn. Either way it shows as it does drawn into a picture.
TEST_F(InterfacePassTest, ABackdropOfTheWindowsSizeIsCopiedInAsItIsDrawn) {
    // Each quarter of the screen in a colour of its own, so that a turn or a swap of colours shows.
    AddContent("pictures/quarters.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">
<path d="M0 0H540V960H0Z" fill="#FF0000"/><path d="M540 0H1080V960H540Z" fill="#00FF00"/>
<path d="M0 960H540V1920H0Z" fill="#0000FF"/><path d="M540 960H1080V1920H540Z" fill="#FFFF80"/></svg>)");
    AddContent("pictures/framed.svg", kFramed);
    render::RequireContext();
    // The size of the window that opens where there is no display.
    const glm::ivec2 size(kScreenWidth / 4, kScreenHeight / 4);
    const gl::RenderTarget window = gl::RenderTarget::Window({0, 0, size}, false);
    const gl::RenderTarget picture(size.x, size.y, false);
    // The copy comes last, over what the others left in the window.
    const std::tuple<std::string_view, bool> cases[] = {
        {"{sprite: quarters, color: '#FF8080'}", false},
        {"{sprite: framed}", false},  // a smaller picture, stretched
        {"{sprite: quarters}", true},
    };
    for (const auto& [image, copied] : cases) {
        const Ref<SceneObject> canvas =
            Build(fmt::format("{{rect: {{anchor: stretch}}, components: {{Canvas: {{}}, Image: {}}}}}", image));
        render::PrepareFrame(size.x);
        std::vector<Picture> shown;
        for (const bool fillsWindow : {true, false}) {
            ASSERT_TRUE(render::DrawBackdrop(window, fillsWindow)) << image;
            EXPECT_EQ(render::frameCost().drawCalls == 0, copied) << image;
            shown.push_back(window.Read());
        }
        ASSERT_TRUE(render::DrawBackdrop(picture, false)) << image;
        EXPECT_GT(render::frameCost().drawCalls, 0) << image;
        const Picture drawn = picture.Read();
        for (const Picture& each : shown) EXPECT_EQ(each.pixels, drawn.pixels) << image;
        render::DrawFrame(picture);  // lets go of what was prepared
        DestroyImmediate(canvas);
    }
}

TEST_F(InterfacePassTest, ATransitionRunsToItsEndsWhilePaused) {
    const Ref<TransitionEffect> effect =
        Square("Image: {}, TransitionEffect: {duration: 0.5}")->GetComponent<TransitionEffect>();
    Clock::timeScale(0.0f);
    effect->Show();
    StepSeconds(0.25f);
    EXPECT_NEAR(effect->effectFactor(), 0.5f, 0.05f);
    effect->Hide();
    EXPECT_EQ(effect->effectFactor(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(effect->effectFactor(), 0.0f);
}

TEST(WindowTest, LetterboxesWideAndTallWindows) {
    EXPECT_EQ(Window::Letterbox({1000, 960}), (Rect{{230, 0}, {770, 960}}));
    EXPECT_EQ(Window::Letterbox({540, 1200}), (Rect{{0, 120}, {540, 1080}}));
}

}  // namespace

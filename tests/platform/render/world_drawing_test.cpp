/*
 * Draws small scenes built from text and judges them by the colours in the picture. The fixture
 * sets a camera ten units above the origin, and its helpers step the game, capture a picture and
 * read the pixel where a world point lands. Since each such read runs another step, a change to
 * the scene shows at the next read, and game time moves on between reads. Some cases draw the same
 * scene by another route, into part of a window or from a recorded frame, and compare whole
 * pictures.
 */
#include "platform/render/camera.h"
#include "platform/render/frame.h"
#include "platform/render/gl.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/stage_clock.h"
#include "platform/render/text_mesh.h"
#include "support/game_test.h"

namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 160;

/// A camera that looks down on the origin, against black.
class WorldDrawingTest : public GameTest {
protected:
    static Picture Shot() {
        Step();
        return render::Capture(kWidth, kHeight);
    }

    // Viewport y runs upward and picture rows downward, hence the flip: the origin, at (0.5, 0.5),
    // is read at column 45, row 80. The point must lie in view, as its place is not clamped here.
    static Vector3 ColorAt(const Vector3& world) {
        const Vector3 at = Camera::Main()->WorldToViewportPoint(world);
        const Picture::Pixel pixel = Shot().at(at.x * kWidth, (1.0f - at.y) * kHeight);
        return Vector3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    static Ref<MeshRenderer> Ball(std::string_view fields, const Vector3& position = {}) {
        const Ref<SceneObject> ball =
            Build(fmt::format("{{scale: 2, components: {{MeshRenderer: {{mesh: particles/globe, {}}}}}}}", fields));
        ball->transform()->position(position);
        return ball->GetComponent<MeshRenderer>();
    }

    // Built anew for each case, before its body. On the black background an empty spot is exactly
    // zero, and with effects off no glow spills onto it, so cases can compare with Vector3()
    // outright.
    Ref<Camera> camera = Build(R"(
        {tag: MainCamera, position: [0, 10, 0], rotation: [90, 0, 0],
         components: {Camera: {background: "#000000", postProcessing: false}}})")
                             ->GetComponent<Camera>();
};

TEST_F(WorldDrawingTest, PropertiesFlashAndDissolveOneRendererOnly) {
    const Ref<MeshRenderer> ball = Ball("tint: '#FF0000'");
    Ball("tint: '#FF0000'", {0, 0, 3});
    // The block's white goes over the material's red, so green rises at this ball while the other,
    // of the same tint, keeps none.
    MaterialPropertyBlock flash;
    flash.SetColor("_Color", Color::White());
    ball->SetPropertyBlock(flash);
    EXPECT_GT(ColorAt({}).g, 0.9f);
    EXPECT_EQ(ColorAt({0, 0, 3}).g, 0.0f);

    ball->ClearPropertyBlock();
    EXPECT_VECTOR_NEAR(ColorAt({}), Vector3(0.8f, 0, 0), 0.2);
    ball->material()->SetFloat("dissolve", 0.8f);
    EXPECT_EQ(ColorAt({}), Vector3());
    EXPECT_THAT(ErrorOf([&] { ball->material()->SetFloat("_Gloss", 1); }), testing::HasSubstr("_Gloss"));
}

TEST_F(WorldDrawingTest, MergedSceneryLooksTheSameAndFollowsChanges) {
    const Ref<MeshRenderer> ball = Ball("tint: '#40C040'");
    // The negative scale mirrors the ball and so reverses the winding of its triangles, which
    // merging must allow for if the ball is to look the same.
    ball->transform()->localScale({-2, 2, 2});
    const Vector3 alone = ColorAt({});
    EXPECT_GT(alone.g, 0.5f);
    ball->isStatic(true);
    EXPECT_VECTOR_NEAR(ColorAt({}), alone, 0.02);

    // Merged scenery has to leave its old place as well as appear at the new one. The tolerance is
    // wider here, since the ball is now seen from another angle.
    ball->transform()->position({1, 0, 3});
    EXPECT_EQ(ColorAt({}), Vector3());
    EXPECT_VECTOR_NEAR(ColorAt({1, 0, 3}), alone, 0.1);
    Destroy(ball->object());
    EXPECT_EQ(ColorAt({1, 0, 3}), Vector3());
}

TEST_F(WorldDrawingTest, SceneryLongOutOfSightIsDrawnAgainWhenItComesBack) {
    const Ref<MeshRenderer> ball = Ball("tint: '#40C040'");
    ball->isStatic(true);
    const Picture seen = Shot();
    camera->transform()->position({40, 10, 0});
    // Each Shot is a whole frame, so the ball goes 400 frames unseen. The picture afterwards must
    // equal the first to the pixel.
    for (int i = 0; i < 400; ++i) Shot();
    EXPECT_EQ(ColorAt({40, 0, 0}), Vector3());
    camera->transform()->position({0, 10, 0});
    EXPECT_EQ(Shot().pixels, seen.pixels);
}

TEST_F(WorldDrawingTest, TheNearestOfManyLightsShine) {
    Ball("tint: '#404040'");
    const Vector3 unlit = ColorAt({});
    // These lights are 6 units off with a range of 2, so they end well short of the ball. They are
    // made first: a limit that took lights in the order of their making would shut out the red
    // one.
    for (int i = 0; i < 40; ++i) Build("{position: [0, 0, 6], components: {Light: {color: '#0000FF', range: 2}}}");
    Build("{position: [0, 2, 0], components: {Light: {color: '#FF0000', duration: 0.5}}}");
    EXPECT_GT(ColorAt({}).r, unlit.r + 0.15f);
    StepSeconds(0.5f);
    EXPECT_EQ(ColorAt({}), unlit);
}

// A mesh is lit by the lights that reach its box only, and by all of them however many they are.
TEST_F(WorldDrawingTest, EveryLightWithinReachOfAMeshLightsIt) {
    Ball("tint: '#808080'");
    const Vector3 side(0.9f, 0.3f, 0.0f);
    const Vector3 unlit = ColorAt(side);
    // At x = 4.5 a range of 2.5 ends at x = 2; from x = 3 it ends at 0.5, inside the ball's box
    // but short of its middle.
    const Ref<SceneObject> far =
        Build("{position: [4.5, 0, 0], components: {Light: {color: '#FF0000', range: 2.5, intensity: 4}}}");
    EXPECT_EQ(ColorAt(side), unlit) << "a light whose range ends short of the ball";
    far->transform()->position({3.0f, 0.0f, 0.0f});
    EXPECT_GT(ColorAt(side).r, unlit.r + 0.05f) << "a light whose range reaches the ball's box, not its middle";

    // The red light is the last of the view's six, as the farthest from the middle of the view.
    const Vector3 red = ColorAt(side);
    for (int i = 0; i < 5; ++i) Build("{position: [0, 2, 0], components: {Light: {color: '#000040', range: 3}}}");
    const Vector3 crowded = ColorAt(side);
    // The five blue lights stay on, so the red lost between the two reads is this light's own
    // share.
    far->SetActive(false);
    EXPECT_GT(crowded.r, ColorAt(side).r + 0.05f) << "the sixth light is left out";
    EXPECT_GT(crowded.b, red.b);
}

TEST_F(WorldDrawingTest, FogBloomAndRenderScaleSwitch) {
    Build("components: {Environment: {fog: '#0000FF', fogRange: [1, 2]}}");
    Ball("tint: '#FF0000'", {0, 0, -4});
    // The ball is about 10 units from the camera and the fog is full at 2, so nothing of its red
    // is left. Without the depth texture the fog goes too, and the ball has no blue of its own.
    EXPECT_EQ(ColorAt({0, 0, -4}), Vector3(0, 0, 1));
    camera->depthTexture(false);
    EXPECT_EQ(ColorAt({0, 0, -4}).b, 0.0f);

    Ball("emission: 6");
    // A point just past the glowing ball's edge: black without effects, so green found there later
    // is bloom.
    EXPECT_EQ(ColorAt({0, 0, 1.3f}), Vector3());
    camera->postProcessing(true);
    EXPECT_GT(ColorAt({0, 0, 1.3f}).g, 0.1f);
    EXPECT_EQ(ColorAt({0, 0, -2.6f}).r, 0.0f) << "what does not glow must not bloom";

    const Picture usual = Shot();
    RenderPipeline::Current()->renderScale(0.5f);
    EXPECT_NE(Shot().pixels, usual.pixels);
}

TEST_F(WorldDrawingTest, TheStageClockTimesEachStageOfEachFrameAndLeavesThePictureAlone) {
    Ball("emission: 6");
    camera->postProcessing(true);
    const Picture untimed = Shot();
    EXPECT_TRUE(render::stage_clock::Take().empty()) << "off at first";

    render::stage_clock::Enable(true);
    const Picture timed = Shot();
    // The second timed frame gives each stage its second time. What was gathered outlasts
    // switching the clock off, until Take hands it out and leaves nothing for the last check.
    Shot();
    render::stage_clock::Enable(false);
    const std::vector<render::stage_clock::Stage> stages = render::stage_clock::Take();
    EXPECT_EQ(timed.pixels, untimed.pixels);

    std::vector<std::string> names;
    for (const render::stage_clock::Stage& stage : stages) {
        names.push_back(stage.name);
        EXPECT_EQ(stage.milliseconds.size(), 2u) << stage.name;
        for (const double spent : stage.milliseconds) EXPECT_GE(spent, 0.0) << stage.name;
    }
    for (const char* expected : {"world's picture cleared", "figures and props", "merged scenery", "glow gathered",
                                 "glow blurred across", "glow blurred down", "compose"}) {
        EXPECT_NE(std::ranges::find(names, expected), names.end()) << expected;
    }
    EXPECT_EQ(std::ranges::find(names, "copy"), names.end()) << "a camera with bloom composes its picture";

    Shot();
    EXPECT_TRUE(render::stage_clock::Take().empty()) << "off again";
}

TEST_F(WorldDrawingTest, EverythingElseShowsAtItsPlaceAndObeysTheCullingMask) {
    for (const char* component : {
             "ParticleSystem: {burst: 1, life: 9, size: 2}",
             "ParticleSystem: {burst: 1, life: 9, local: true, facing: Ground, blend: Alpha}",
             "ParticleSystem: {burst: 1, life: 9, mesh: particles/rock}",
             "LineRenderer: {points: [[-1, 0, 0], [1, 0, 0]], width: 1, worldSpace: false}",
             "TextMesh: {text: 'H', fontSize: 9}",
             "MeshRenderer: {mesh: particles/globe, blend: Additive}",
         }) {
        SCOPED_TRACE(component);
        const Ref<SceneObject> object =
            Build(fmt::format("{{position: [1, 0, 3], rotation: [90, 0, 0], components: {{{}}}}}", component));
        camera->cullingMask(LayerMask::Everything());
        EXPECT_GT(ColorAt({1, 0, 3}).r, 0.05f);
        // The same point mirrored through the origin must stay black, which catches a picture that
        // is turned round or drawn in both places.
        EXPECT_EQ(ColorAt({-1, 0, -3}), Vector3());
        camera->cullingMask(LayerMask::Of({"Minimap"}));
        EXPECT_EQ(ColorAt({1, 0, 3}), Vector3());
        // Removed at once, so the next component is drawn alone.
        DestroyImmediate(object);
    }
}

TEST_F(WorldDrawingTest, AHookClearsTheBarsAroundAViewport) {
    camera->rect({{0.25f, 0}, {0.75f, 1}});
    // The hook runs before the camera draws, and the camera then covers its own part of the green.
    // The view spans columns 22.5 to 67.5, so column 5 lies in a bar and column 45 in the view.
    RenderPipeline::Current()->beginCameraRendering.Subscribe(Unowned([](Ref<Camera>) {
        RenderPipeline::Current()->ClearScreen({0, 1, 0});
    }));
    const Picture picture = Shot();
    EXPECT_EQ(picture.at(5, 80)[1], 255);
    EXPECT_EQ(picture.at(45, 80)[1], 0);
}

// A frame that fills the screen is not cleared first, so whatever a later frame leaves undrawn must be cleared then.
TEST_F(WorldDrawingTest, WhatNoCameraCoversIsBlackAlsoAfterAFrameThatFilledTheScreen) {
    camera->background(Color(0, 0, 1));
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects);
        camera->postProcessing(effects);
        camera->rect({{0, 0}, {1, 1}});
        EXPECT_GT(Shot().at(5, 80)[2], 200) << "the background";
        camera->rect({{0.25f, 0}, {0.75f, 1}});
        const Picture picture = Shot();
        EXPECT_EQ(picture.at(5, 80), (Picture::Pixel{0, 0, 0, 255}));
        EXPECT_GT(picture.at(45, 80)[2], 200);
    }
    camera->object()->SetActive(false);
    EXPECT_EQ(Shot().at(45, 80), (Picture::Pixel{0, 0, 0, 255})) << "with no camera at all";
}

// The window draws straight into a box of its own framebuffer: every pass must keep to that box.
TEST_F(WorldDrawingTest, ABoxOfTheWindowGetsThePictureOfAFrameAndTheRestIsBlack) {
    Build("{rect: {anchor: bottom-left, size: 300}, components: {Canvas: {}, Image: {color: '#00FF00'}}}");
    Ball("emission: 6");
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects);
        camera->postProcessing(effects);
        // This leaves the left quarter and the lowest tenth without any world. The view's middle,
        // where the ball is, falls near column 56 and row 72, hence the probe at (60, 70) below;
        // the one at column 10 can find only the interface.
        camera->rect({{0.25f, 0.1f}, {1, 1}});
        const Picture frame = Shot();

        const glm::ivec4 box(30, 50, kWidth, kHeight);
        // The window is 150 by 260: the box with 30 columns on either side and 50 rows above and
        // below. No step comes between the captured frame and this one, so both show the same
        // moment.
        const gl::RenderTarget whole = gl::RenderTarget::Window({0, 0, box.x * 2 + kWidth, box.y * 2 + kHeight}, true);
        render::DrawFrame(gl::RenderTarget::Window(box, true));
        const Picture window = whole.Read();
        int worst = 0;  // of a colour channel
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                // The box's y counts from the window's bottom but picture rows from its top, so
                // the box begins at row 260 - 50 - 160 = 50.
                const glm::ivec2 inBox(x - box.x, y - (window.height - box.y - kHeight));
                const bool inside =
                    glm::all(glm::greaterThanEqual(inBox, glm::ivec2(0))) && inBox.x < kWidth && inBox.y < kHeight;
                const Picture::Pixel expected = inside ? frame.at(inBox.x, inBox.y) : Picture::Pixel{0, 0, 0, 255};
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(expected[c] - window.at(x, y)[c]));
            }
        }
        // The bloom reads between pixels, where the box's other origin may round the last bit otherwise.
        EXPECT_LE(worst, 3);
        EXPECT_GT(frame.at(10, kHeight - 10)[1], 200) << "the interface";
        EXPECT_GT(frame.at(60, 70)[0] + frame.at(60, 70)[1], 200) << "the world";
    }
}

// The window records a frame's screen and draws it later, on another thread, while the next frame draws its world: the
// recorded frame must come out as the frame drawn at once, whatever the next one has drawn meanwhile.
TEST_F(WorldDrawingTest, AFrameRecordedAndDrawnLaterIsTheFrameDrawnAtOnce) {
    Build("{rect: {anchor: bottom-left, size: 300}, components: {Canvas: {}, Image: {color: '#00FF00'}}}");
    Build("{position: [0, 0, 2], rotation: [90, 0, 0], components: {TextMesh: {text: 'I', fontSize: 9}}}");
    const Ref<MeshRenderer> ball = Ball("emission: 6");
    render::RequireContext();
    const gl::RenderTarget screen(kWidth, kHeight, false);
    const auto shown = [&] {
        Picture picture = screen.Read();
        // Opacity is made full so that only colours can differ from the captured picture.
        for (Picture::Pixel& pixel : picture.pixels) pixel[3] = 255;
        return picture.pixels;
    };
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects);
        camera->postProcessing(effects);
        ball->transform()->position({});
        const Picture atOnce = Shot();
        const render::ScreenWork first = render::RecordFrame({kWidth, kHeight}, false);
        ball->transform()->position({2, 0, -2});
        Step();
        // Recorded while the first is still undrawn: if the first relied on a world picture that
        // both share, it would now show the moved ball.
        const render::ScreenWork second = render::RecordFrame({kWidth, kHeight}, false);

        first.Draw(screen);
        EXPECT_EQ(shown(), atOnce.pixels);
        second.Draw(screen);
        EXPECT_NE(shown(), atOnce.pixels) << "the ball has moved";
        EXPECT_GT(atOnce.at(10, kHeight - 10)[1], 200) << "the interface";
    }
}

TEST_F(WorldDrawingTest, ASwappedSkinFindsItsBonesByName) {
    // One vertex bound wholly to one joint, as 255 is full weight. The joint is an index into this
    // mesh's own list of names.
    const auto skin = [](std::vector<Mesh::Joint> joints, uint8_t joint) {
        return std::make_shared<Mesh>(Mesh{.vertices = {{.position = {1, 0, 0}, .joints = {joint}, .weights = {255}}},
                                           .joints = std::move(joints),
                                           .blendShapes = {{"Wide", {{2, 0, 0}}}}});
    };
    const auto figure = Build(R"(
        {position: [5, 0, 0], components: {SkinnedMeshRenderer: {}},
         children: [{name: Arm, children: [{name: Hand, position: [0, 2, 0]}]}]})")
                            ->GetComponent<SkinnedMeshRenderer>();
    figure->sharedMesh(skin({{"Arm"}, {"Hand"}}, 1));
    // The hand is 2 above the arm, which lifts the vertex from (1, 0, 0) to (1, 2, 0). The
    // figure's own 5 units along x do not enter into it.
    EXPECT_VECTOR_NEAR(figure->BakeMesh()->vertices[0].position, Vector3(1, 2, 0), 1e-5);

    // The hand is now joint 0 instead of 1. Bones kept by index from the last mesh would bind the
    // vertex to the arm and leave y at 0.
    figure->sharedMesh(skin({{"Hand"}, {"Arm"}}, 0));
    figure->SetBlendShapeWeight(0, 50);
    // The mesh has one shape, so index 7 must change nothing. Half of the first shape's 2 units
    // moves x from 1 to 2.
    figure->SetBlendShapeWeight(7, 50);
    EXPECT_VECTOR_NEAR(figure->BakeMesh()->vertices[0].position, Vector3(2, 2, 0), 1e-5);
}

}  // namespace

TEST_F(WorldDrawingTest, AWorldTextLiesOnItsPointByItsPivot) {
    const Ref<SceneObject> text =
        Build("{rotation: [90, 0, 0], components: {TextMesh: {text: 'I', fontSize: 9, color: '#FFFFFF'}}}");
    const Vector3 up = text->transform()->up();
    EXPECT_GT(ColorAt({}).r, 0.5f);
    EXPECT_GT(ColorAt(up * -0.3f).r, 0.5f);

    // With the pivot at its lower edge the letter lies wholly above its point: what was lit 0.3
    // below is now empty.
    text->GetComponent<TextMesh>()->pivot({0.5f, 0.0f});
    EXPECT_EQ(ColorAt(up * -0.3f), Vector3());
    EXPECT_GT(ColorAt(up * 0.9f).r, 0.5f);
}

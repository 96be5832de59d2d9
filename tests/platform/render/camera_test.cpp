/*
 * Checks how a camera maps points to the screen and back, which camera counts as the main one,
 * when objects are told that they came into view, and where arrows for distant targets go. The
 * camera tests build small scenes and read the components directly, stepping only where messages
 * are awaited. The last test calls the arrow's placement as a plain function, without a scene.
 */
#include "platform/render/camera.h"

#include "platform/indicator/indicator.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

namespace {

using CameraTest = GameTest;

TEST_F(CameraTest, ConvertsPointsAsItDrawsThem) {
    for (const char* lens : {"{}", "{orthographic: true}", "{fieldOfView: 35, viewport: [0.5, 0.25, 0.5, 0.5]}"}) {
        SCOPED_TRACE(lens);
        const auto camera =
            Build(fmt::format("{{position: [1, 14, -7], rotation: [63, 20, 0], components: {{Camera: {}}}}}", lens))
                ->GetComponent<Camera>();
        const Vector3 point(3, 1, 2);
        const Vector4 clip = camera->WorldToClip() * Vector4(point, 1);
        const Vector3 viewport = camera->WorldToViewportPoint(point);
        // The expected z is taken from the result itself, so only x and y are compared here; depth
        // is checked by the way back and by the point ahead.
        EXPECT_VECTOR_NEAR(viewport, Vector3(Vector2(clip) / clip.w * 0.5f + 0.5f, viewport.z), 1e-4);
        EXPECT_VECTOR_NEAR(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point, 1e-3);

        // A point on the camera's axis falls on the centre of its viewport, with its distance as
        // z. For the third lens that is (0.75 * 1080, 0.5 * 1920) = (810, 960).
        const Vector3 ahead = camera->transform()->TransformPoint({0, 0, 9});
        EXPECT_VECTOR_NEAR(camera->WorldToScreenPoint(ahead), Vector3(camera->rect().center() * Vector2(1080, 1920), 9),
                           0.01);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
    Build("components: {Camera: {}}");
    EXPECT_FALSE(Camera::Main());
    const Ref<SceneObject> tagged = Build("{tag: MainCamera, components: {Camera: {}}}");
    EXPECT_EQ(Camera::Main(), tagged->GetComponent<Camera>());
    // The untagged camera is still enabled, but does not step in as the main one.
    tagged->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

class SightLog : public Component {
public:
    void OnBecameVisible() override { log += '+'; }
    void OnBecameInvisible() override { log += '-'; }
    std::string log;
};

TEST_F(CameraTest, TellsAnObjectWhenItComesIntoViewAndLeavesItWithoutDrawing) {
    const auto camera = Build("components: {Camera: {}}")->GetComponent<Camera>();
    const Ref<SceneObject> ball = Build("{position: [0, 0, 5], components: {MeshRenderer: {mesh: particles/globe}}}");
    const auto sights = ball->AddComponent<SightLog>();
    // The camera looks along z from the origin: the ball appears at 5, stays in view at 6 without
    // a second message, is lost behind at -5 and returns. The mask then hides it by its layer.
    for (const float z : {5, 6, -5, 5}) {
        ball->transform()->position({0, 0, z});
        Step();
    }
    camera->cullingMask(LayerMask::Of({"Minimap"}));
    Step();
    EXPECT_EQ(sights->log, "+-+-");
}

TEST_F(CameraTest, AnArrowGoesToAScreenPointWhateverItsAnchors) {
    const auto arrow = Build(R"(
        {rect: {anchor: top-right, size: [300, 300]},
         children: [{name: Arrow, rect: {size: [80, 80]}, components: {Image: {}, IndicatorArrow: {}}}]})")
                           ->GetComponentInChildren<IndicatorArrow>();
    arrow->Place({54, 960, 12});
    arrow->Turn(90);
    EXPECT_VECTOR_NEAR(Vector3(arrow->rectTransform()->screenRect().center(), 0), Vector3(54, 960, 0), 0.01);
    EXPECT_VECTOR_NEAR(arrow->transform()->up(), math::kLeft, 1e-4);
}

TEST(IndicatorTest, ArrowsSitOnTheBoundsAndPointAtTheTarget) {
    struct Case {
        Vector3 target;
        Vector3 position;
        float degrees;
    };
    // The bounds run from (54, 96) to (1026, 1824), and angles count counterclockwise from up. An
    // offset of (1000, 1000) meets the side first, at 540 + 486 and 960 + 486. A negative z means
    // behind the camera and turns the direction round; behind and dead centre, the arrow goes to
    // the bottom.
    for (const Case& c : {Case{{5000, 960, 1}, {1026, 960, 0}, -90}, Case{{540, 9000, 1}, {540, 1824, 0}, 0},
                          Case{{5000, 960, -1}, {54, 960, 0}, 90}, Case{{1540, 1960, 1}, {1026, 1446, 0}, -45},
                          Case{{540, 960, -1}, {540, 96, 0}, 180}}) {
        const auto arrow = indicator::PlaceArrow(c.target, {540, 960, 0}, {486, 864, 0});
        EXPECT_VECTOR_NEAR(arrow.position, c.position, 0.01);
        // The difference is taken as an angle, so that 180 and -180 count as equal.
        EXPECT_NEAR(std::abs(math::DeltaAngle(arrow.angle * math::kRadToDeg, c.degrees)), 0, 0.01);
    }
    EXPECT_TRUE(indicator::IsVisible({1, 1, 1}));
    // A point exactly on the screen's edge is already out of view.
    EXPECT_FALSE(indicator::IsVisible({0, 500, 1}));
    EXPECT_FALSE(indicator::IsVisible({500, 500, -1}));
}

}  // namespace

/*
 * Checks the game camera: framing in each view, the limits of the bounding box, shaking, stored
 * picture settings and letterbox bars. Most tests build a camera aimed at one shared target and
 * then advance frames, calling the camera's move by hand where it has to follow. The letterbox is
 * tested as a plain calculation without a scene.
 */
#include "platform/render/camera.h"
#include "dungeon/camera/camera_helpers.h"
#include "foundation/device/local_data.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace {

using View = CameraMove::CameraView;

class GameCamera : public GameTest {
protected:
    Ref<CameraMove> Make(std::string_view yaml = "extends: dungeon/camera") {
        const Ref<CameraMove> camera = Build(yaml)->GetComponent<CameraMove>();
        // The target is set before the first step, so the camera has one from its first frame on.
        camera->SetTarget(target);
        Step();
        return camera;
    }

    static void Follow(Ref<CameraMove> camera, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            camera->UpdateMove();
        }
    }

    const Ref<Transform> target = Build("position: [20, 0, 35]")->transform();
};

TEST_F(GameCamera, EveryViewKeepsItsTargetNearTheMiddleOfTheScreen) {
    const Ref<CameraMove> camera = Make();
    for (const Enumerator& view : Enumerators<View>()) {
        camera->SetView(static_cast<View>(view.value));
        Follow(camera, 120);
        const Vector3 seen = camera->getWordToViewPoint(target->position());
        EXPECT_NEAR(seen.x, 0.5f, 0.02f) << view.name;
        EXPECT_NEAR(seen.y, 0.43f, 0.08f) << view.name;
        // Going back to the world needs the depth in seen.z as well as the two screen coordinates.
        EXPECT_VECTOR_NEAR(camera->getViewportToWorldPoint(seen), target->position(), 1e-3);
    }
}

TEST_F(GameCamera, TheBoundBoxViewStopsAtItsBox) {
    const Ref<CameraMove> camera = Make(R"(
extends: dungeon/camera
components: {CameraMove: {boxCol: ./Box, cameraSetting: {fY: 10, fZ: 4, RotX: 40}}}
children: [{name: Box, components: {BoxCollider: {size: 0}}}])");
    camera->SetBound(Build("components: {BoxCollider: {size: [20, 1, 60]}}")->GetComponent<BoxCollider>());
    Follow(camera, 60);
    // The target at x 20, z 35 lies outside the box, whose half sizes are 10 and 30. The camera
    // therefore rests at x 7.1875 and z 17 instead of following it; its height is fY.
    EXPECT_VECTOR_NEAR(camera->transform()->position(), Vector3(10 - 5 * 0.5625f, 10, 30 - 5 - 8), 1e-3);
    EXPECT_NEAR(camera->transform()->eulerAngles().x, 40, 0.5f);
}

TEST_F(GameCamera, OneShakeAtATimeAndNoneWhileTheGameIsFrozen) {
    const Ref<CameraMove> camera = Make();
    const auto movesInAFrame = [&] {
        const Vector3 before = camera->transform()->position();
        Step();
        return camera->transform()->position() != before;
    };
    camera->Shake(0.1f, 1);
    // This request must be ignored while the first shake runs. Had it taken over, the camera would
    // still be moving 0.2 seconds later, when the last check expects rest.
    camera->Shake(5, 1);
    EXPECT_TRUE(movesInAFrame());
    Clock::timeScale(0);
    EXPECT_FALSE(movesInAFrame());
    Clock::timeScale(1);
    StepSeconds(0.2f);
    EXPECT_FALSE(movesInAFrame());
}

TEST_F(GameCamera, StartsWithTheStoredPictureSettings) {
    // Saved before the camera is built, since the settings are read as it starts.
    LocalData::Instance()->SaveInt(LocalData::DataType::Bloom, 1);
    const Ref<Camera> camera = Make()->MainCamera();
    EXPECT_FALSE(camera->postProcessing());
    EXPECT_TRUE(camera->depthTexture());
    EXPECT_FLOAT_EQ(LocalData::Instance()->LoadFloat(LocalData::DataType::RenderScale), 0.7f);
}

TEST_F(GameCamera, TallScreensGetBarsAboveAndWideOnesBeside) {
    // The picture keeps 9:16. At 9:19.5 it fills 16 / 19.5 = 0.8205 of the height, leaving 0.0897
    // at each end; at 3:4 it fills 0.75 of the width, leaving 0.125 on each side.
    EXPECT_NEAR(CameraFix::Letterbox(9, 19.5f).min.y, 0.0897f, 1e-3);
    EXPECT_EQ(CameraFix::Letterbox(3, 4), (Rect{{0.125f, 0}, {0.875f, 1}}));
}

TEST_F(GameCamera, TheSecondShakerPutsTheCameraBack) {
    const Ref<Shake> shake =
        Build("components: {Shake: {shakeCamera: ., shakeRotate: true, ShakeAmount: 1}}")->GetComponent<Shake>();
    Step();
    shake->StartRoutine(shake->ShkeCamera(0.1f, 0, 20));
    shake->ActiveCamera();
    EXPECT_NE(shake->transform()->position(), math::kZero);
    EXPECT_NE(shake->transform()->rotation(), math::kIdentity);
    StepSeconds(0.2f);
    // The object was built at the origin without rotation, so being put back means exactly the
    // identity matrix.
    EXPECT_EQ(shake->transform()->localToWorld(), Matrix4());
}

}  // namespace

#include "heroes/apro/apro_test.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace {

class AproMovement : public AproTest {
protected:
    AproMovement() { EnterCalm(); }

    /// Begins a drag, which counts from where the finger is first seen to move.
    static void Pull(Vector2 by) {
        constexpr Vector2 kStart{540, 600};
        input::Press(kStart - Vector2(0, 20));
        for (const Vector2& point : {kStart, kStart + by}) {
            Step();
            input::Move(point);
        }
        Step();
    }

    static void LetGo() {
        input::Release();
        Step();
    }

    /// The way on the ground that a finger's move points, through the camera: right is the camera's right and up
    /// the screen is its forward, both laid flat.
    static Vector3 OnTheGround(Vector2 finger) {
        const Ref<Transform> camera = Camera::Main()->transform();
        return math::Normalized(finger.x * math::Normalized(math::Flat(camera->right())) +
                                finger.y * math::Normalized(math::Flat(camera->forward())));
    }
};

TEST_F(AproMovement, TheScreensEdgeHoldsHimWhileTheCameraLooksElsewhere) {
    InGameManager::Instance()->SetCameraMove(scene::Find("Level")->transform());
    Pull({100, 0});
    StepSeconds(2);
    EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(apro()->_position()).x, 0.95f, 0.01f);
    EXPECT_LT(apro()->_position().x, 7);
}

TEST_F(AproMovement, OnlyALongQuickFlickEvades) {
    const struct {
        float pixels;
        int frames;
        bool isAutomatic;
        bool evades;
    } cases[] = {{120, 5, false, true}, {100, 5, false, false}, {120, 12, false, false}, {120, 5, true, false}};
    for (const auto& [pixels, frames, isAutomatic, evades] : cases) {
        apro()->AutoPlay(isAutomatic);
        Pull({0, pixels});
        Step(frames);
        LetGo();
        EXPECT_EQ(Is(State::Evade), evades) << pixels << " pixels in " << frames << " frames";
        StepSeconds(0.5f);
    }
}

TEST_F(AproMovement, AFlickEvadesTheWayTheFingerWentWhateverTheCameraFaces) {
    const Ref<Transform> camera = Camera::Main()->transform();
    const Vector3 angles = camera->eulerAngles();
    for (const float yaw : {0.0f, 50.0f, 140.0f, -100.0f}) {
        camera->eulerAngles({angles.x, yaw, angles.z});
        for (const Vector2& finger : {Vector2(1, 0), Vector2(-1, 0), Vector2(0.6f, -0.8f)}) {
            Pull(finger * 150.0f);
            LetGo();
            ASSERT_TRUE(Is(State::Evade));
            // The roll goes ahead of him.
            const Vector3 flicked = OnTheGround(finger * 150.0f + Vector2(0, 20));  // `Pull` lands 20 short
            EXPECT_GT(glm::dot(apro()->transform()->forward(), flicked), 0.99f)
                << "camera yaw " << yaw << ", finger " << finger.x << ", " << finger.y;
            StepSeconds(0.5f);
        }
    }
}

// A camera that turns as he walks would curve a held walk and carry him past what the finger aimed at.
TEST_F(AproMovement, TheCameraTurningUnderAHeldStickLeavesHisWalkAsItWas) {
    const Ref<Transform> camera = Camera::Main()->transform();
    const Vector3 angles = camera->eulerAngles();
    Pull({0, 120});
    Step(5);
    ASSERT_TRUE(Is(State::MOVE));
    const Vector3 heading = apro()->transform()->forward();
    camera->eulerAngles({angles.x, angles.y + 60.0f, angles.z});
    Step(10);
    EXPECT_GT(glm::dot(apro()->transform()->forward(), heading), 0.99f);
    LetGo();
    StepSeconds(0.3f);

    // A new walk takes the camera as it stands now.
    Pull({0, 120});
    Step(5);
    EXPECT_GT(glm::dot(apro()->transform()->forward(), OnTheGround({0, 1})), 0.99f);
    LetGo();
}

TEST_F(AproMovement, TheWalkCountsFromWhereTheFingerLanded) {
    // `Pull` lands the finger 20 pixels short of where the drag is first seen.
    for (const auto& [pixels, walks] : {std::pair{15.0f, true}, std::pair{5.0f, false}}) {
        Pull({0, pixels});
        Step(2);
        EXPECT_EQ(Is(State::MOVE), walks) << pixels + 20 << " pixels from where the finger landed";
        LetGo();
        StepSeconds(0.5f);
    }
}

TEST_F(AproMovement, ADoubleTapCountsFromTheFirstLiftToTheSecondLanding) {
    const auto tap = [](int heldFrames) {
        input::Press({540, 600});
        Step(heldFrames);
        input::Release();
        Step();
    };
    // A finger rests a tenth of a second or two on the glass for each tap.
    const struct {
        int heldFrames;
        int pauseFrames;
        bool bursts;
    } cases[] = {{6, 14, true}, {12, 14, true}, {6, 22, false}};
    for (const auto& [heldFrames, pauseFrames, bursts] : cases) {
        apro()->SetBurstSkill(true);
        tap(heldFrames);
        Step(pauseFrames);
        tap(heldFrames);
        EXPECT_EQ(!apro()->isBurstSkill, bursts) << heldFrames << " frames held, " << pauseFrames << " between";
        StepSeconds(3.0f);
    }
}

TEST_F(AproMovement, HidingTheStickEndsItsDrag) {
    Pull({0, 100});
    Step(2);
    ASSERT_EQ(apro()->curState(), State::MOVE);
    hud()->ActiveJoySick(false);
    Step(2);
    hud()->ActiveJoySick(true);
    Step(2);
    EXPECT_EQ(apro()->curState(), State::IDLE);
}

}  // namespace

/*
 * Feeds simulated touches to the drag helper, the press helper and the skill stick, and steps the
 * game so that they see the input spread over frames. Trace leaves the finger down after its last
 * point, so a test can look at the drag in progress before it releases.
 */
#include "heroes/input/drag_helper.h"
#include "heroes/input/skill_joy_stick.h"
#include "support/game_test.h"

namespace {

class InputHelpers : public GameTest {
protected:
    static void Trace(std::initializer_list<Vector2> points) {
        input::Press(*points.begin());
        // The first point is sent again as a move, so the finger rests there for two steps before
        // it travels.
        for (const Vector2& point : points) {
            input::Move(point);
            Step(2);
        }
    }
};

TEST_F(InputHelpers, ADragIsFollowedUntilTheFingerLifts) {
    DragHelper::Instance();
    Step();
    Trace({{100, 100}, {640, 100}, {643, 100}, {370, 100}});
    EXPECT_TRUE(DragHelper::IsDraging());
    // The way out to 643 does not count: 370 - 100 = 270, and 270 / 1080 = 0.25.
    EXPECT_EQ(DragHelper::CurrentDragVector01(), Vector3(0.25f, 0, 0));
    input::Release();
    ASSERT_TRUE(StepUntil(DragHelper::IsDraged, 0.1f));
    EXPECT_EQ(DragHelper::LastDragVector(), Vector3(270, 0, 0));
    Step();
    EXPECT_FALSE(DragHelper::IsDraged());
}

TEST_F(InputHelpers, ASharpTurnBeginsANewDrag) {
    Build("components: {DragHelper: {dragAngle: 60}}");
    Step();
    Trace({{100, 100}, {300, 100}, {300, 300}, {300, 400}});
    EXPECT_EQ(DragHelper::LastDragVector(), Vector3(200, 0, 0));
    // The new drag is measured from where the turn showed, not from the corner: 400 - 300 = 100.
    EXPECT_EQ(DragHelper::CurrentDragVector(), Vector3(0, 100, 0));
}

TEST_F(InputHelpers, WithoutMultiTouchASecondFingerIsIgnored) {
    for (const bool multiTouch : {true, false}) {
        input::EnableMultiTouch(multiTouch);
        Trace({{100, 100}});
        input::Press({500, 500}, 1);
        Step();
        EXPECT_EQ(InputHelper::IsPressedMult(), multiTouch);
        input::Release(0);
        input::Release(1);
        Step(3);
        EXPECT_FALSE(InputHelper::IsPress());
    }
}

TEST_F(InputHelpers, TheSkillStickSlowsTheGameWhileItAims) {
    const Ref<SceneObject> stick = Build(R"(
        rect: {}
        components:
          Canvas: {}
          SkillJoyStick: {Stick: ./Knob, Radius: 50}
          PointerRelay: {onDrag: [{target: ., call: Drag}], onEndDrag: [{target: ., call: DragEnd}]}
        children: [{name: Knob, rect: {size: [10, 10]}}])");
    Step();
    Trace({{540, 960}, {900, 960}});
    EXPECT_FLOAT_EQ(Clock::timeScale(), 0.1f);
    EXPECT_NEAR(stick->GetComponent<SkillJoyStick>()->rot.y, 90, 0.01);
    // The finger goes 360 to the right, but the knob stops at its Radius: 540 + 50 = 590.
    EXPECT_VECTOR_NEAR(scene::Find("Knob")->transform()->position(), Vector3(590, 960, 0), 0.01);
    input::Release();
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 1.0f);
}

}  // namespace

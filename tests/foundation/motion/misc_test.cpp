/*
 * Checks the motion helpers against numbers worked out by hand: easing curves, angles,
 * interpolation, paths, flights, shakes, springs, blinking and camera outlines. The moving objects
 * share one pattern, in which Play starts them and Update takes the seconds passed and returns or
 * applies the new state. The pure calculations run without a game; the tests that need scene
 * objects or a camera use the game fixture.
 */
#include "foundation/motion/misc.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "support/game_test.h"

using Motion = GameTest;

TEST(Misc, EasesMeetTheirEndsAndKeepTheirShape) {
    const std::array<float, 2> at{0.25f, 0.8f};
    const std::pair<Misc::EaseFunc, std::array<float, 2>> cases[] = {
        {Misc::linear, {0.25f, 0.8f}},
        {Misc::easeInQuad, {0.0625f, 0.64f}},
        {Misc::easeOutQuad, {0.4375f, 0.96f}},
        {Misc::easeInOutQuad, {0.125f, 0.92f}},
        {Misc::easeInBack, {-0.06414f, 0.29420f}},
        {Misc::easeOutBack, {0.81741f, 1.04645f}},
        {Misc::easeInOutBack, {-0.09968f, 1.09256f}},
        {Misc::easeOutBounce, {0.47266f, 0.94f}},
        {Misc::easeInBounce, {0.02734f, 0.6975f}},
        {Misc::easeInOutBounce, {0.11719f, 0.88625f}},
        {Misc::spring, {0.66335f, 0.97233f}},
    };
    // Shares are fractions of the way from 10 to 20: easeInQuad at 0.25 has the share 0.0625 and
    // so must return 10.625. Shares below 0 or above 1 belong to the curves that overshoot.
    for (const auto& [ease, shares] : cases) {
        EXPECT_NEAR(ease(10, 20, 0), 10, 1e-4);
        EXPECT_NEAR(ease(10, 20, 1), 20, 1e-4);
        for (const int i : {0, 1}) EXPECT_NEAR(ease(10, 20, at[i]), 10 + 10 * shares[i], 1e-2);
    }
    EXPECT_EQ(Misc::punch(5, 1), 0);
}

TEST(Misc, Angles) {
    // The turn takes the shorter way round and the result is not wrapped: 350 to 10 is 20 degrees
    // forward and ends at 370, while 10 to 350 is 20 back, a quarter of which gives 5.
    EXPECT_EQ(Misc::clerp(350, 10, 1), 370);
    EXPECT_EQ(Misc::clerp(10, 350, 0.25f), 5);
    EXPECT_EQ(Misc::getAngle(540), 180);
    // Large negative angles come back unchanged here, unlike in getAngle360, which keeps a full
    // turn as 360 and not 0.
    EXPECT_EQ(Misc::getAngle(-400), -400);
    EXPECT_EQ(Misc::getAngle360(720), 360);
    EXPECT_EQ(Misc::getAngle360(-370), 350);
}

TEST(Misc, LinerPassesThroughItsPointsAndIsLevelBeyondThem) {
    EXPECT_EQ(Misc::Liner(1, 3, 2, 10, 20), 15);
    EXPECT_EQ(Misc::Liner(1, 3, 0, 10, 20), 10);
    // The values are the squares of 1, 2 and 4, and the result at 3 is 9; a straight line from 4
    // to 16 would give 10.
    EXPECT_FLOAT_EQ(Misc::Liner(1, 2, 4, 3, 1, 4, 16), 9);
    EXPECT_EQ(Misc::Liner(1, 2, 4, 9, Color::White(), Color::White(), Color::Clear()), Color::Clear());
    EXPECT_EQ(Misc::g_color, Color::Clear());
}

TEST(Misc, ACurveRunsThroughItsPoints) {
    const std::vector<Vector3> path{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    EXPECT_EQ(Misc::HermiteDirectioin(path, 0), Vector3(2, 0, 0));
    // Three quarters along is the middle of the second segment. The direction is the mean of (1,
    // 0, 1) at the middle point and (0, 0, 2) at the last.
    EXPECT_EQ(Misc::HermiteDirectioin(path, 0.75f), Vector3(0.5f, 0, 1.5f));

    Misc::CatmullRom curve;
    curve.AddPoint(path[0]);
    curve.Play(0, 1);
    // A single point makes no curve, so Play has no effect until more are added.
    EXPECT_FALSE(curve.IsPlay());
    curve.AddPoints(std::span(path).subspan(1));
    curve.Play(0, 1);
    // Halfway through the first segment. The x value fits a point mirrored before the start at -2:
    // (2 + 0 + 18 - 2) / 16 = 1.125.
    EXPECT_EQ(curve.Update(0.25f), Vector3(1.125f, 0, -0.125f));
    EXPECT_EQ(curve.Update(0.25f), path[1]);
    EXPECT_EQ(curve.Update(0.75f), path[2]);
    EXPECT_FALSE(curve.IsPlay());
    // The updates add up to 1.25; the position stops at the last point and the excess is kept.
    EXPECT_EQ(curve.OverPercent(), 0.25f);
}

TEST(Misc, AFlightEndsExactlyAtItsEnd) {
    Misc::ObjectSender flight;
    flight.Play({1, 0, 0}, {1, 0, 8}, 2);
    flight.SetEaseType(Misc::ObjectSender::EaseType::EaseIn);
    // The last argument of Play is a rate: 0.25 seconds at 2 per second is half the way, which
    // easing in turns into a quarter of 8.
    EXPECT_EQ(flight.Update(0.25f), Vector3(1, 0, 2));
    EXPECT_EQ(flight.GetRotation(0.5f, 0.1f), math::kForward);
    EXPECT_EQ(flight.Update(0.4f), Vector3(1, 0, 8));
    EXPECT_FALSE(flight.isPlay);
}

TEST(Misc, AShakeStopsAfterItsDurationAndASpringFollowsItsTarget) {
    Misc::Shaking shake;
    shake.Play(4, 0.5f, false);
    int steps = 0;
    while (shake.Update(0.125f) && steps < 100) ++steps;
    // Four steps of 0.125 reach the duration of 0.5 exactly, and that step still counts as
    // running.
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(shake.currStrength, std::sin(16.0f) / 16);

    Misc::JiggleForce spring{.targetPos = 3};
    for (int i = 0; i < 300; ++i) spring.Update(Clock::kFrameSeconds);
    EXPECT_NEAR(spring.dynamicPos, 3, 1e-3);
}

TEST_F(Motion, BlinkingEndsWithItsTargetRestored) {
    const Ref<SceneObject> figure = Build("{}");
    Surface surface;
    Material material(surface);
    Misc::Invincible blink;
    blink.SetObject(figure);
    blink.SetMaterial(&material);

    blink.Play(5, 1, Misc::Invincible::Type::Object);
    blink.Update(0.7f);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(surface.tint.a, 1);
    blink.Stop();
    // The figure is looked at after one more Update, which follows Stop.
    blink.Update(0.1f);
    EXPECT_TRUE(figure->activeSelf());

    blink.Play(1, 1, Misc::Invincible::Type::Material);
    blink.Update(1.0f / 12);
    EXPECT_NEAR(surface.tint.a, 0.5f, 1e-4);
    blink.Update(1);
    EXPECT_EQ(surface, Surface());
}

TEST_F(Motion, ScreenFlightsAndOutlinesFollowTheCamera) {
    const Ref<Camera> camera = Build("{tag: MainCamera, components: {Camera: {}}}")->GetComponent<Camera>();
    Misc::ObjectSender3DTo2D flight;
    flight.Play(math::kZero, {540, 960, 0}, 1, 5);
    camera->transform()->position({7, 0, 0});
    // The camera moved after Play, yet the flight ends in front of its new place, at depth 5
    // beyond the near plane.
    EXPECT_VECTOR_NEAR(flight.Update(1), Vector3(7, 0, 5 + camera->nearClipPlane()), 1e-3);

    camera->orthographic(true);
    camera->orthographicSize(16);
    camera->rect({{0, 0}, {0.5f, 1}});
    Misc::Gizmos own;
    Misc::Gizmos whole;
    Misc::DrawGizmosFrustum(own, camera);
    Misc::DrawGizmosFrustum2(whole, camera);
    ASSERT_EQ(own.lines.size(), 12u);
    // The camera sees 16 up and 9 to the side. Its rect covers half the screen's width, so its own
    // outline ends at 7 + 4.5, and the whole one at 7 + 9.
    EXPECT_VECTOR_NEAR(own.lines.back().to, Vector3(11.5f, 16, camera->farClipPlane()), 1e-2);
    EXPECT_VECTOR_NEAR(whole.lines.back().to, Vector3(16, 16, camera->farClipPlane()), 1e-2);
}

/*
 * Checks two traps against fixed time windows. Each case builds its scene afresh, steps the clock
 * to just before the trap should act and asserts that nothing has happened, then steps just past
 * it and asserts the result. The sentry's walls are written as scene text by a helper and joined
 * to the sentry's own entry.
 */
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/events/event_relay.h"

namespace {

using TrapKinds = DungeonPieceTest;

TEST_F(TrapKinds, AFallingBoulderStrikesOnlyWhomItLandsOn) {
    // Its reach is 1.5 m.
    for (const auto& [offset, hits] : {std::pair{1.4f, true}, {1.6f, false}}) {
        SCOPED_TRACE(offset);
        const Ref<SceneObject> boulder = Place("traps/falling_boulder");
        Warp(math::kRight * offset);
        Step(5);
        boulder->GetComponent<EventRelay>()->Fire();
        // The blow must fall between 1.3 s and 1.5 s after Fire. Full HP here also needs Place to
        // undo the harm of the case before.
        StepSeconds(1.3f);
        EXPECT_EQ(UserData::HP(), UserData::MaxHp());
        StepSeconds(0.2f);
        EXPECT_EQ(UserData::HP() < UserData::MaxHp(), hits);
        // A second hit would take him below this floor of 24 lost.
        EXPECT_GE(UserData::HP(), UserData::MaxHp() - 24.0f);
        EXPECT_EQ(boulder->transform()->Find("Hit")->object()->activeSelf(), hits);
        EXPECT_FALSE(boulder->transform()->Find("Fall")->object()->activeSelf());
        EXPECT_TRUE(boulder->transform()->Find("Dust")->object()->activeSelf());
    }
}

/// A wall of the layer Obstacle across one of the sentry's sides, that far from it.
std::string Wall(const Vector3& side, float distance) {
    // The box is thin along the side's own axis: kLeft has a nonzero x, so its wall measures 0.5
    // by 3 by 30.
    const Vector3 size = side.x != 0.0f ? Vector3(0.5f, 3.0f, 30.0f) : Vector3(30.0f, 3.0f, 0.5f);
    const Vector3 at = side * distance;
    // Doubled braces print as single ones. The leading comma lets walls be appended to the
    // sentry's list entry, one after another.
    return fmt::format(
        ", {{layer: Obstacle, position: [{}, 0, {}], components: {{BoxCollider: {{center: [0, 1.5, 0], "
        "size: [{}, {}, {}]}}}}}}",
        at.x, at.z, size.x, size.y, size.z);
}

TEST_F(TrapKinds, ASentryTurnsToTheFirstSideThatLeavesItRoom) {
    const struct {
        std::string walls;
        Vector3 facing;
    } cases[] = {
        // The left is too close, so the right wins.
        {Wall(math::kLeft, 5.0f) + Wall(math::kRight, 12.0f), math::kRight},
        {Wall(math::kLeft, 12.0f) + Wall(math::kRight, 12.0f), math::kLeft},
        // A side on which the ray meets nothing never wins.
        {Wall(math::kBack, 10.0f), math::kBack},
        {Wall(math::kForward, 6.0f) + Wall(math::kBack, 6.0f), math::kForward},
    };
    for (const auto& [walls, facing] : cases) {
        SCOPED_TRACE(walls);
        EnterCalm();
        Warp(kWaiting);
        const Ref<Transform> sentry =
            Build("children: [{name: Sentry, extends: traps/sentry}" + walls + "]")->transform()->Find("Sentry");
        StepSeconds(1.9f);
        EXPECT_VECTOR_NEAR(sentry->forward(), math::kForward, 1e-4);
        // The turn falls between 1.9 s and 2.1 s after the build.
        StepSeconds(0.2f);
        EXPECT_VECTOR_NEAR(sentry->forward(), facing, 1e-4);
        EXPECT_VECTOR_NEAR(sentry->Find("Plate")->position(), facing * 4.0f, 1e-3);
    }
}

}  // namespace

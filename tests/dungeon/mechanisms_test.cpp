#include "dungeon/dungeon_piece_test.h"

namespace {

using Mechanisms = DungeonPieceTest;

TEST_F(Mechanisms, ALeverOrButtonOpensItsWay) {
    for (const auto& [address, handle] :
         {std::pair{"objects/drawbridge", "Lever"}, {"objects/button_door", "Button"}}) {
        SCOPED_TRACE(address);
        const Ref<SceneObject> piece = Place(address);
        EXPECT_FALSE(IsWayOpen());
        Warp(PositionOf(piece, handle) + math::kBack);
        PressWhenOffered("BtnEvent");
        StepSeconds(3.0f);
        EXPECT_TRUE(IsWayOpen());
    }
}

TEST_F(Mechanisms, AGateLiftsForTheFighter) {
    Place("objects/lifting_gate");
    EXPECT_FALSE(IsWayOpen());
    Warp({1.5f, 0.0f, -3.0f});
    StepSeconds(1.0f);
    EXPECT_TRUE(IsWayOpen());
}

TEST_F(Mechanisms, PlatesNeedBothHeroesAtOnce) {
    const Ref<SceneObject> gate = Place("objects/plate_gate");
    for (const char* plate : {"Left", "Right"}) {
        Warp(kWaiting);
        Step(5);
        Warp(PositionOf(gate, plate));
        StepSeconds(1.5f);
    }
    EXPECT_FALSE(IsWayOpen());
    WarpAisha(PositionOf(gate, "Left"));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsWayOpen());
}

TEST_F(Mechanisms, AFerryTakesTheCompanionOnlyFromNear) {
    for (const float herZ : {-1.0f, -6.0f}) {
        Place("objects/ferry");
        WarpAisha({-1.0f, 0.0f, herZ});
        Warp(math::kZero);
        PressWhenOffered("BtnEvent");
        StepSeconds(1.2f);
        EXPECT_NEAR(apro()->_position().z, 8.0f, 0.3f);
        EXPECT_NEAR(aisha()->_position().z, herZ > -4.0f ? herZ + 8.0f : herZ, 0.3f);
        EXPECT_TRUE(apro()->pathFinder->isOnNavMesh());
    }
}

TEST_F(Mechanisms, ARuneDoorTakesAnyRuneAndOpensForItsOwn) {
    const Ref<SceneObject> door = Place("objects/rune_door");
    for (const int index : {2, 0}) {
        aisha()->Active();
        const Ref<SceneObject> pedestal = Build(fmt::format(
            "{{extends: objects/rune_pedestal, with: {{index: {}}}, position: [-6, 0, {}]}}", index, -2 * index - 2));
        Warp(pedestal->transform()->position() + math::kRight);
        PressWhenOffered("BtnRune");
        EXPECT_TRUE(StepUntil([] { return aisha()->IsDrop(); }, 1.0f));
        aisha()->StopAllRoutines();
        aisha()->pathFinder->ResetPath();
        Warp(PositionOf(door, "Socket") + math::kBack);
        StepSeconds(3.0f);
        EXPECT_FALSE(aisha()->IsDrop());
        EXPECT_EQ(IsWayOpen(), index == 0);
    }
}

}  // namespace

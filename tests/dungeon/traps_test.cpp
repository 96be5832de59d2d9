#include "dungeon/dungeon_piece_test.h"

namespace {

using Traps = DungeonPieceTest;

float ShareLost() {
    return 1.0f - UserData::HP() / UserData::MaxHp();
}

TEST_F(Traps, EachWarnsAndThenHurtsOnlyHimWhoStays) {
    const struct {
        const char* address;
        Vector3 plate;
        float share;  // of his HP before armour; 0 for a fixed amount
    } cases[] = {{"traps/spikes", {}, 0.1f},
                 {"traps/falling_rock", {}, 0.2f},
                 {"traps/flame_vent", {}, 0.0f},
                 {"traps/dart_shooter", {0.0f, 0.0f, 4.0f}, 0.0f}};
    for (const auto& [address, plate, share] : cases) {
        SCOPED_TRACE(address);
        Place(address);
        Warp(plate);
        StepSeconds(0.3f);
        Warp({5.0f, 0.0f, 0.0f});
        StepSeconds(2.0f);
        EXPECT_EQ(ShareLost(), 0.0f);

        Place(address);
        Warp(plate);
        ASSERT_TRUE(StepUntil([] { return ShareLost() > 0.0f; }, 2.0f));
        if (share > 0.0f)
            EXPECT_THAT(ShareLost(), testing::AllOf(testing::Gt(share * 0.7f), testing::Le(share + 0.001f)));
    }
}

TEST_F(Traps, AFireHoleBurnsOnlyOnceASmashHasLitIt) {
    const Ref<SceneObject> hole = Place("traps/fire_hole");
    Warp(math::kZero);
    StepSeconds(0.5f);
    EXPECT_EQ(ShareLost(), 0.0f);
    Warp(kWaiting);
    Step(5);
    while (!hole->transform()->Find("Ready")->object()->activeSelf()) InGameManager::Instance()->eventBossTrapAction();
    Warp(math::kZero);
    Step(5);
    EXPECT_THAT(ShareLost(), testing::AllOf(testing::Gt(0.25f), testing::Le(0.351f)));
}

TEST_F(Traps, ASawKillsHimEvenWhenItTouchesHer) {
    Place("traps/saw");
    WarpAisha(math::kZero);
    Step(5);
    EXPECT_LE(UserData::HP(), 0.0f);
}

}  // namespace

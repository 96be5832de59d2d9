/*
 * Checks level parts that change state at run time: pooled item drops, a door pushed open, ground
 * removed once the level is ready, and a dissolving gate. The tests spawn or build a piece,
 * trigger it directly and then watch its objects, obstacle or callback over the following frames.
 */
#include <set>

#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/level/door_area.h"
#include "dungeon/level/gate_way.h"
#include "dungeon/run/in_game_manager.h"
#include "platform/navigation/nav_obstacle.h"
#include "support/game_test.h"

using DropPoolTest = GameTest;
using LevelPieceTest = GameTest;

// An item drop has two behaviours, and each gives it back.
TEST_F(DropPoolTest, GrowsOnDemandAndQueuesEachDropOnce) {
    const Ref<ItemPoolManager> pool = Spawn("drops/pool")->GetComponent<ItemPoolManager>();
    const auto take = [&](int count) {
        // A set of addresses shows repeats: if the pool handed out one drop twice, the set would
        // be smaller than the count asked for.
        std::set<SceneObject*> drops;
        for (int i = 0; i < count; ++i) drops.insert(pool->GetActiveOneEffect(ItemType::Item_Item, {1, 0, 2}).get());
        return drops;
    };
    const std::set<SceneObject*> first = take(3);
    ASSERT_EQ(first.size(), 3u);
    for (SceneObject* drop : first) drop->SetActive(false);

    // Three drops come from the queue and the fourth is newly made. A drop queued twice on its
    // return would be handed out twice here and leave fewer than four.
    const std::set<SceneObject*> second = take(4);
    EXPECT_EQ(second.size(), 4u);
    EXPECT_THAT(second, testing::IsSupersetOf(first));
}

TEST_F(LevelPieceTest, DoorShowsWithTheLevelAndGivesWayAfterTwoSecondsOfPushing) {
    const Ref<SceneObject> root = Build(R"(
components:
  BoxCollider: {}
  NavObstacle: {}
  DoorArea: {TrDoorRight: ./Right, TrDoorLeft: ./Left, m_NavMeshObstacle: ., boxCol: ., objDoor: ./Frame}
children: [{name: Right}, {name: Left}, {name: Frame, active: false}]
)");
    Step(2);
    InGameManager::Instance()->eventGenerator();
    EXPECT_TRUE(root->transform()->Find("Frame")->object()->activeSelf());

    bool gaveWay = false;
    int frames = 0;
    for (; !gaveWay && frames < 600; ++frames) {
        // Pushing is reported anew in each frame, and the callback fires when enough has added up.
        // Two seconds at 60 frames are 120, plus one for the frame that notices; the cap of 600
        // ends the loop if the door never gives way.
        root->GetComponent<DoorArea>()->SetMoveForward(Unowned([&] { gaveWay = true; }));
        Step();
    }
    EXPECT_NEAR(frames, 121, 2);
    EXPECT_FALSE(root->GetComponent<NavObstacle>()->enabled());
    StepSeconds(3.0f);
    EXPECT_NEAR(root->transform()->Find("Right")->localEulerAngles().y, 100.0f, 1.0f);
    // The leaves swing 100 degrees in opposite directions, and -100 reads as 260.
    EXPECT_NEAR(root->transform()->Find("Left")->localEulerAngles().y, 260.0f, 1.0f);
}

TEST_F(LevelPieceTest, GroundThatOnlyServedTheBakeGoesWhenTheLevelIsReady) {
    for (const char* name : {"baked_ground", "pit_grate", "floor_tile", "odds_and_ends"}) {
        Spawn(fmt::format("objects/{}", name));
    }
    Step(2);
    EXPECT_TRUE(scene::Find("Ground"));
    InGameManager::Instance()->eventGenerator();
    EXPECT_FALSE(scene::Find("Ground") || scene::Find("baked_ground"));
    EXPECT_TRUE(scene::Find("Tile"));
    // Of the three odds and ends exactly one may remain, whichever it is.
    EXPECT_EQ(std::ranges::count_if(std::array{"Anvil", "Box", "Rock"}, [](auto name) { return !!scene::Find(name); }),
              1);
}

TEST_F(LevelPieceTest, AGateLetsThroughAtOnceAndReportsWhenItHasDissolved) {
    const Ref<SceneObject> gate = Spawn("objects/magic_gate");
    bool gone = false;
    gate->GetComponent<GateWay>()->DoorOpen(Unowned([&] { gone = true; }));
    // No frame has passed since the call, so the way is free before the gate has visibly gone.
    EXPECT_FALSE(gate->GetComponent<NavObstacle>()->enabled());
    StepSeconds(2.5f);
    EXPECT_FALSE(gone);
    StepSeconds(0.3f);
    EXPECT_TRUE(gone);
}

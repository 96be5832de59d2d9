#include <set>

#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/level/door_area.h"
#include "dungeon/run/in_game_manager.h"
#include "platform/navigation/nav_obstacle.h"
#include "support/game_test.h"

using DropPoolTest = GameTest;
using LevelPieceTest = GameTest;

// An item drop has two behaviours, and each gives it back.
TEST_F(DropPoolTest, GrowsOnDemandAndQueuesEachDropOnce) {
    const Ref<ItemPoolManager> pool = Spawn("drops/pool")->GetComponent<ItemPoolManager>();
    const auto take = [&](int count) {
        std::set<SceneObject*> drops;
        for (int i = 0; i < count; ++i) drops.insert(pool->GetActiveOneEffect(ItemType::Item_Item, {1, 0, 2}).get());
        return drops;
    };
    const std::set<SceneObject*> first = take(3);
    ASSERT_EQ(first.size(), 3u);
    for (SceneObject* drop : first) drop->SetActive(false);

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
        root->GetComponent<DoorArea>()->SetMoveForward(Unowned([&] { gaveWay = true; }));
        Step();
    }
    EXPECT_NEAR(frames, 121, 2);
    EXPECT_FALSE(root->GetComponent<NavObstacle>()->enabled());
    StepSeconds(3.0f);
    EXPECT_NEAR(root->transform()->Find("Right")->localEulerAngles().y, 100.0f, 1.0f);
    EXPECT_NEAR(root->transform()->Find("Left")->localEulerAngles().y, 260.0f, 1.0f);
}

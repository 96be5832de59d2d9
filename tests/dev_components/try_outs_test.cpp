/*
 * Tries three small development helpers: byte counts as text, a sword launched by a key, and a map
 * widget drawn from the navigation mesh.
 */
#include "battle_ui/widgets/small_widgets.h"
#include "dev_components/test_code.h"
#include "dev_components/test_nav_map.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "support/arena_test.h"

using TryOuts = ArenaTest;

TEST_F(TryOuts, ByteCountsAsText) {
    // The unit changes only above 1024, so 1024 stays in bytes and ignores its decimals. 1800 /
    // 1024 is 1.76, rounded to 2KB. TB is the last unit, so 2^51 bytes read 2048TB.
    const std::tuple<int64_t, int, const char*> cases[] = {
        {1024, 2, "1024Byte"}, {1536, 1, "1.5KB"}, {1800, 0, "2KB"}, {3 << 20, 3, "3.000MB"}, {2LL << 50, 7, "2048TB"}};
    for (const auto& [bytes, decimals, text] : cases) EXPECT_EQ(TestCode::getSize(bytes, decimals), text);
}

TEST_F(TryOuts, TheKeyZeroLaunchesTheSword) {
    Register<TestCode>();
    EnterCalm();
    const Ref<SceneObject> rig = Build(R"(
components: {TestCode: {soulSword: ./Sword, targets: [./Mark, ./Mark]}}
children: [{name: Mark, position: [0, 0, 6]}, {name: Sword, components: {SoulSword: {m_Speed: 10}}}])");
    Step();
    input::SetKey(Key::Alpha0, true);
    EXPECT_TRUE(StepUntil([&] { return rig->transform()->Find("Sword")->position().z > 4.0f; }));
}

TEST_F(TryOuts, TheMapHoldsTheNavigationMesh) {
    Register<testNavMap>();
    EnterCalm();
    const Ref<SceneObject> map =
        Build("{rect: {size: [200, 100]}, components: {UIPopulateMesh: {}, testNavMap: {mesh: ., recTrans: .}}}");
    VertexBuilder builder;
    map->GetComponent<UIPopulateMesh>()->PopulateMesh(builder);
    EXPECT_EQ(builder.indices, navigation::Triangulation().indices);
    // Input runs from 0 to 1 and the origin is the centre: 1 * 200 - 100 = 100 and 0 * 100 - 50 =
    // -50.
    EXPECT_EQ(map->GetComponent<testNavMap>()->CreatePos(1.0f, 0.0f), Vector2(100.0f, -50.0f));
}

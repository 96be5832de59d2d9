/*
 * Checks how a generated level gets its navigation mesh: one bake per agent type, none while the
 * adapter is disabled or the generator is analysing, and bounds that enclose all sources.
 */
#include "dungeon/navigation/dungeon_navi.h"

#include "support/game_test.h"

namespace {

using DungeonNaviTest = GameTest;

TEST_F(DungeonNaviTest, KeepsOneBakeForEachAgentTypeUntilItIsDisabled) {
    AddContent("levels/flows/short.yaml", "path: [levels/crypt/start, levels/crypt/exit]");
    const auto object = Build("{extends: levels/generator, with: {flow: short}, position: [30, 0, -7]}");
    const auto generator = object->GetComponent<LevelGenerator>();
    const auto navi = object->GetComponent<DungeonNavi>();
    generator->Generate();
    EXPECT_EQ(navigation::InstanceCount(), 1);

    const int giant = navigation::AddAgentType({.agentRadius = 3.0f});
    // Bakes again for the same level; the count of two shows that the first bake was replaced, not
    // added to.
    navi->Generate(generator->level());
    EXPECT_EQ(navigation::InstanceCount(), 2);
    // Only the adapter's own radius lets the giant through the doorway.
    EXPECT_EQ(navigation::FindPath({30, 0, -7}, {30, 0, 5}, giant).Length(), 12.0f);

    navi->enabled(false);
    generator->Generate();
    EXPECT_EQ(navigation::InstanceCount(), 0);
    EXPECT_FALSE(navigation::SamplePosition({30, 0, -7}, 5));

    navi->enabled(true);
    // The adapter is enabled again, so only the analysing flag keeps the bake away.
    generator->isAnalysing = true;
    generator->Generate();
    EXPECT_EQ(navigation::InstanceCount(), 0);
}

TEST_F(DungeonNaviTest, BoundsHoldTheAdapterAndEverySourceInTheAdaptersFrame) {
    const auto navi =
        Build("{position: [10, 0, 0], scale: 3, components: {DungeonNavi: {}}}")->GetComponent<DungeonNavi>();
    const std::vector<NavSource> sources{
        {NavSource::Shape::Box, math::Compose({20, 0, 0}, math::Euler(0, 90, 0), Vector3(2)), nullptr, {3, 1, 1}},
        {NavSource::Shape::Terrain, math::Compose({12, 0, 1}, {}, math::kOne), nullptr, {2, 5, 8}}};
    const Bounds bounds = navi->CalculateWorldBounds(sources);
    // The turned box spans x 9 to 11 and z -3 to 3 from the adapter, the terrain x 2 to 4 and z 1
    // to 9. With the adapter's own point at 0 and a margin of 0.05, x runs from -0.05 to 11.05.
    // The adapter's scale of 3 is ignored.
    EXPECT_VECTOR_NEAR(bounds.min, Vector3(-0.05f, -1.05f, -3.05f), 1e-4);
    EXPECT_VECTOR_NEAR(bounds.max, Vector3(11.05f, 5.05f, 9.05f), 1e-4);
}

}  // namespace

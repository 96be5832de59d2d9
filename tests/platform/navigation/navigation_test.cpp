/*
 * Sends agents through a small hall by stepping the game and checks where they end up. The fixture
 * builds the floor and wall and keeps a door switched off; tests add agents through Agent, give
 * them destinations or move their transforms, step, and read the result through At. Some switch
 * the door on or add obstacles, a second surface or a crowd.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "support/game_test.h"

namespace {

/// A hall of 20 by 20 metres, divided along z = 0 by a wall with a door from x = 6 to 10.
class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        // The floor's top lies at y = 0, the height at which agents walk. The wall spans x from -2
        // - 8 = -10 to -2 + 8 = 6, so it closes the hall from its western edge up to the door.
        Build(R"(
components: {NavSurface: {geometry: Colliders}, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}
children:
  - {name: Wall, position: [-2, 1.5, 0], components: {BoxCollider: {size: [16, 3, 0.5]}}}
)");
        door = Build("{active: false, position: [8, 1, 0], components: {NavObstacle: {size: [4, 2, 0.2]}}}");
    }

    static Ref<NavAgent> Agent(float x, float z, std::string_view fields = "") {
        const auto agent =
            Build(fmt::format("{{position: [{}, 0, {}], components: {{NavAgent: {{{}}}}}}}", x, z, fields))
                ->GetComponent<NavAgent>();
        Step();
        return agent;
    }
    static Vector3 At(Ref<NavAgent> agent) { return agent->transform()->position(); }

    Ref<SceneObject> door;
};

TEST_F(NavigationTest, AnAgentKnowsItsWayAtOnceAndWalksIt) {
    const auto agent = Agent(0, -4, "speed: 7");
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    // Two straight lines by way of the wall's end at (6, 0) make 2 * 7.21 = 14.4, so the lower
    // bound of 14.8 holds only if the path keeps clear of the corner.
    EXPECT_NEAR(agent->remainingDistance(), 15.5f, 0.7f);

    agent->isStopped(true);
    StepSeconds(0.5f);
    EXPECT_EQ(At(agent), Vector3(0, 0, -4));
    agent->isStopped(false);
    ASSERT_TRUE(StepUntil([&] { return !agent->hasPath(); }, 2.6f));
    EXPECT_VECTOR_NEAR(At(agent), Vector3(0, 0, 4), 0.02);
    EXPECT_LT(agent->transform()->forward().x, -0.7f);
}

TEST_F(NavigationTest, AnAgentPushedByItsTransformStaysBehindWallsAndClosedDoors) {
    door->SetActive(true);
    // A stride of 0.1 would carry an agent from z = -2 to 4 in 60 frames, while 9 and 30 leap the
    // barrier in one. The drift of 0.01 a frame must survive as a slide of 0.6 along x.
    for (const auto& [x, stride] : {std::pair(0.0f, 0.1f), {-3.0f, 9.0f}, {8.0f, 0.1f}, {7.0f, 30.0f}}) {
        const auto agent = Agent(x, -2, "avoidance: None");
        for (int frame = 0; frame < 60; ++frame) {
            agent->transform()->Translate({0.01f, 0.2f, stride}, Space::World);
            Step();
        }
        EXPECT_NEAR(At(agent).z, -0.5f, 0.3f) << x;
        EXPECT_NEAR(At(agent).x, x + 0.6f, 0.5f) << x;
        EXPECT_EQ(At(agent).y, 0.0f);
    }
}

TEST_F(NavigationTest, AnAgentIsPutElsewhereBySwitchingItOnOrByWarping) {
    const auto agent = Agent(0, -4);
    agent->object()->SetActive(false);
    agent->object()->SetActive(true);
    // Set after the agent is switched on and before the next step, the position counts as a
    // placement and not as a push, though the wall lies between.
    agent->transform()->position({0, 0, 4});
    Step();
    EXPECT_EQ(At(agent), Vector3(0, 0, 4));

    // The point is 2 metres beyond the floor's edge at x = -10, and the agent lands just within
    // it. From 30 metres beyond, the warp fails, and the origin, which lies inside the wall, is
    // refused as a destination.
    EXPECT_TRUE(agent->Warp({-12, 0, -5}));
    EXPECT_VECTOR_NEAR(At(agent), Vector3(-9.6f, 0, -5), 0.25);
    EXPECT_FALSE(agent->Warp({-40, 0, 0}));
    EXPECT_FALSE(agent->SetDestination({}));
}

TEST_F(NavigationTest, DoorsCutAndMendPathsAndPushOutWhoStandsInThem) {
    const auto agent = Agent(8, -0.1f);
    door->SetActive(true);
    agent->SetDestination({8, 0, 4});
    EXPECT_EQ(agent->path().status, NavPath::Status::Partial);
    StepSeconds(1);
    EXPECT_LT(At(agent).z, -0.2f);

    // Lifted by 4, the door hangs from y = 4 to 6 and frees the way; the agent goes on to its old
    // destination without being told again.
    door->transform()->Translate({0, 4, 0});
    StepSeconds(2);
    EXPECT_VECTOR_NEAR(At(agent), Vector3(8, 0, 4), 0.02);
}

TEST_F(NavigationTest, ASurfaceBuiltLaterJoinsTheGroundThatItTouches) {
    // The bridge spans z from 10 to 20, so it meets the hall along the edge at z = 10.
    const auto bridge = Build(R"(
position: [0, 0, 15]
components:
  NavSurface: {geometry: Colliders, buildOnEnable: false}
  BoxCollider: {center: [0, -0.5, 0], size: [3, 1, 10]}
)");
    const size_t corners = navigation::Triangulation().indices.size();
    EXPECT_FALSE(navigation::SamplePosition({0, 0, 18}, 2));

    bridge->GetComponent<NavSurface>()->BuildNavMesh();
    EXPECT_EQ(navigation::FindPath({0, 0, -5}, {0, 0, 18}).status, NavPath::Status::Complete);
    EXPECT_GT(navigation::Triangulation().indices.size(), corners);

    bridge->SetActive(false);
    EXPECT_EQ(navigation::Triangulation().indices.size(), corners);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndTheLesserGivesWay) {
    const auto standing = Agent(0, 5, "avoidancePriority: 0");
    const auto east = Agent(-6, 5);
    const auto west = Agent(6, 5);
    east->SetDestination({7, 0, 5});
    west->SetDestination({-7, 0, 5});
    EXPECT_TRUE(StepUntil(
        [&] {
            EXPECT_GT(glm::distance(At(east), At(west)), 0.7f);
            EXPECT_GT(glm::distance(At(east), At(standing)), 0.7f);
            return !east->hasPath() && !west->hasPath();
        },
        5));
    EXPECT_EQ(At(standing), Vector3(0, 0, 5));
}

TEST_F(NavigationTest, AMobSettlesRoundACorneredHeroWithoutShovingOrJitter) {
    const auto hero = Agent(-9.5f, -0.8f);
    std::vector<Ref<NavAgent>> mob;
    for (int i = 0; i < 13; ++i) mob.push_back(Agent(-6.0f + i % 4, -4.0f - i / 4));

    std::vector<Vector3> lastSteps(mob.size());
    int reversals = 0;
    for (int frame = 0; frame < 480; ++frame) {
        std::vector<Vector3> before;
        for (const auto& monster : mob) {
            monster->SetDestination(At(hero));
            before.push_back(At(monster));
        }
        Step();
        // The first 300 frames are for settling. The last steps start at zero, so the first
        // comparison gives a dot product of 0 and counts no reversal.
        for (size_t i = 0; frame >= 300 && i < mob.size(); ++i) {
            const Vector3 step = At(mob[i]) - before[i];
            // A reversal counts from half a centimetre a frame, which is half a pixel.
            reversals += glm::dot(step, std::exchange(lastSteps[i], step)) < -0.005f * 0.005f;
        }
    }
    EXPECT_VECTOR_NEAR(At(hero), Vector3(-9.5f, 0, -0.8f), 0.5);
    EXPECT_LT(reversals, 10);
    float leastGap = 100.0f;
    for (size_t a = 0; a < mob.size(); ++a) {
        EXPECT_LT(glm::distance(At(mob[a]), At(hero)), 4.0f);
        for (size_t b = 0; b < a; ++b) leastGap = std::min(leastGap, glm::distance(At(mob[a]), At(mob[b])));
    }
    EXPECT_GT(leastGap, 0.7f);
}

TEST_F(NavigationTest, OneThatStandsInANarrowPassageIsEasedAside) {
    // The obstacle fills x from 7.4 to 10 and leaves a gap of 1.4 metres from the wall's end at 6,
    // with the standing agent in its middle.
    Build("{position: [8.7, 1, 0], components: {NavObstacle: {size: [2.6, 2, 1]}}}");
    Agent(6.7f, 0);
    const auto agent = Agent(6.7f, -3);
    agent->SetDestination({6.7f, 0, 4});
    EXPECT_TRUE(StepUntil([&] { return !agent->hasPath(); }));
}

}  // namespace

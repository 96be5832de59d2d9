/*
 * Checks the rooms that shut when a hero enters, fill with monsters and open once these are
 * beaten. A test enters the arena with the monster types loaded, builds a room from one
 * component's YAML, warps the companion into its trigger and then kills the wave. The monster
 * manager is the state they share: its active list and battle flag tell how far the fight has
 * come.
 */
#include "monsters/boss/boss_event_ani_zombi_king.h"
#include "platform/navigation/nav_agent.h"
#include "playtest/arena.h"
#include "support/arena_test.h"

class BattleRoomTest : public ArenaTest {
protected:
    // Must match the position written in the YAML of Room, or the companion would miss the
    // trigger.
    static constexpr Vector3 kRoom{5.0f, 0.0f, 5.0f};

    BattleRoomTest() { EnterWithMonsters(); }

    static void EnterWithMonsters() {
        Enter();
        apro()->StopUpdateRoutine();
        for (const char* type : {"Zombie", "ZombieCommoner", "ZombieMurderer", "ZombieFatty"}) {
            monsters()->InitLoadAsset({fmt::format("monsters/{}", type)});
        }
        Step(2);
    }

    static Ref<MonsterManager> monsters() { return MonsterManager::Instance(); }

    /// With a barrier and three spawn points, away from the heroes.
    static Ref<SceneObject> Room(std::string_view component) {
        // Doubled braces come out of the formatter as single ones; the lone pair takes the
        // component under test.
        const Ref<SceneObject> room = Build(fmt::format(R"(
position: [5, 0, 5]
components:
  BoxCollider: {{size: 2, isTrigger: true}}
  {}
children:
  - {{name: Barrier, extends: rooms/barrier, position: [0, 0, 3]}}
  - {{name: Spawns, children: [{{name: A, position: [-2, 1, 0]}}, {{name: B, position: [2, 0, 0]}}, {{name: C}}]}}
)",
                                                        component));
        StepSeconds(1.2f);
        return room;
    }

    static bool IsShut(Ref<SceneObject> room) {
        return room->transform()->Find("Barrier/Block")->object()->activeInHierarchy();
    }

    static void SendCompanionIn() {
        aisha()->pathFinder->Warp(kRoom);
        StepSeconds(1.2f);
    }

    static bool Win() {
        return StepUntil([] {
            // Walks a copy, because a kill may change the active list during the loop. The hits
            // repeat with every poll, so monsters that appear later are struck too.
            for (const Ref<Monster>& monster : std::vector(monsters()->m_ActiveMonster)) monster->OnHitOne(9999.0f, 0);
            return !monsters()->IsBattle;
        });
    }
};

TEST_F(BattleRoomTest, EachKindShutsOnTheCompanionAndOpensForGoodAfterItsBattle) {
    // The number is the expected wave: GenCount where given, otherwise one monster for each of the
    // three spawn points. A range of 4 to 5 yields 4, its upper end being left out.
    const std::pair<const char*, size_t> kinds[] = {
        {"BattleArea: {objBlock: ./Barrier/Block, GenCount: 2}", 2},
        {"BattleAreaAisha: {m_trMonGen: ./Spawns, battleWall: ./Barrier/Wall}", 3},
        {"BattleAreaBound: {m_trMonGen: ./Spawns, battleWalls: [./Barrier/Wall]}", 3},
        {"BattleAreaOrcTracking: {m_trMonGen: ./Spawns, battleWall: ./Barrier/Wall, nextWayPoint: .}", 3},
        {"BattleAreaMulti: {areaWalls: [./Barrier/Wall], genArea: [.], m_GenPos: ./Spawns}", 3},
        {"BattleAreaMulti: {areaWalls: [./Barrier/Wall], genArea: [.], GenMinCount: 4, GenMaxCount: 5}", 4},
    };
    for (const auto& [component, count] : kinds) {
        SCOPED_TRACE(component);
        // Kills that added up to a level would stop the game for the skill choice.
        Restart();
        arena::PrepareGame();
        EnterWithMonsters();
        const Ref<SceneObject> room = Room(component);
        EXPECT_FALSE(IsShut(room));

        SendCompanionIn();
        EXPECT_TRUE(IsShut(room));
        EXPECT_EQ(monsters()->m_ActiveMonster.size(), count);
        ASSERT_TRUE(Win());
        EXPECT_FALSE(IsShut(room));

        // She enters a second time, and no battle may start: a won room is spent.
        SendCompanionIn();
        EXPECT_FALSE(monsters()->IsBattle);
    }
}

TEST_F(BattleRoomTest, ThePlainRoomStaysArmedWhileAnotherBattleRuns) {
    // The Spawns node serves as the blocker here, so its own active flag tells whether the room
    // has shut.
    const Ref<SceneObject> room = Room("BattleArea: {objBlock: ./Spawns}");
    const Ref<SceneObject> blocker = room->transform()->Find("Spawns")->object();
    Fight();
    SendCompanionIn();
    EXPECT_FALSE(blocker->activeSelf());

    // She has to leave first, so that the next warp counts as a new entry once the other battle is
    // over.
    aisha()->pathFinder->Warp(math::kZero);
    Fight(false);
    Step(5);
    SendCompanionIn();
    EXPECT_TRUE(blocker->activeSelf());
}

TEST_F(BattleRoomTest, TheKingJoinsHisRoomAndLeavesWhenItIsLost) {
    Spawn("monsters/story/ZombieKing");
    Room(
        "BattleAreaOrc: {m_trMonGen: ./Spawns, battleWall: ./Barrier/Wall, trGenPos: ./Spawns/C, trRunAway: "
        "./Spawns/B}");
    SendCompanionIn();
    const Ref<SceneObject> king = monsters()->bossZombiKing->object();
    EXPECT_TRUE(king->activeSelf());
    ASSERT_TRUE(Win());
    // He need not vanish in the frame of the victory, so this polls.
    EXPECT_TRUE(StepUntil([&] { return !king->activeSelf(); }));
}

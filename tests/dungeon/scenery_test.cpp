/*
 * Runs dungeon props one by one, built from inline YAML or from content, and checks how they
 * answer to a hero's presence or to a direct call. The fixture prepares the scene, Ready builds
 * the prop, and the test then warps a hero onto it or calls its component, lets game time pass and
 * reads the result. Prop and test meet in shared state: MonsterManager, InGameManager, UserData
 * and the HUD. Waits for an uncertain moment use StepUntil, while StepSeconds brackets moments
 * whose timing is itself checked.
 */
#include "dungeon/dungeon_piece_test.h"
#include "dungeon/events/event_infinity_trigger.h"
#include "dungeon/objects/scenery_switches.h"
#include "dungeon/objects/soul_stones.h"
#include "dungeon/rooms/agro_area.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace {

class Scenery : public DungeonPieceTest {
protected:
    // Runs before each test body. The endless distance keeps him from being drawn back to Aisha,
    // so a test can warp him onto a prop without moving her as well.
    Scenery() {
        EnterCalm();
        apro()->AishaDistanceInfinity();
    }

    // The two frames come before eventGenerator is called, so the prop has already been through
    // its first updates by then. The call's result is not used.
    static Ref<SceneObject> Ready(std::string_view yaml) {
        const Ref<SceneObject> piece = Build(yaml);
        Step(2);
        InGameManager::Instance()->eventGenerator();
        return piece;
    }
    // Reads the child's own flag, not its parents', so a child can count as on below a parent that
    // is off. The path must lead to an existing child, because the result of Find is used
    // directly.
    static bool IsOn(Ref<SceneObject> piece, std::string_view path) {
        return piece->transform()->Find(path)->object()->activeSelf();
    }
};

TEST_F(Scenery, ATreasureVolumePaysOnceHoweverOftenHeHasEnteredIt) {
    const auto treasure = Ready(
        "{position: [5, 0, 5], components: {BoxCollider: {size: 2, isTrigger: true}, TreasureTrigger: {boxCol: .}}}");
    // Reduces the forms a reward can take to one number. Materials count in whole thirds per id,
    // so a gain of three of one kind adds exactly one whatever was held before: 2 held count as 0,
    // and 5 count as 1.
    const auto owned = [] {
        const AccountData& account = UserData::User();
        size_t rewards = account.listEquipItem.size() + UserData::AishaActiveBuff().size();
        for (const auto& [id, count] : account.dicMakeData) rewards += static_cast<size_t>(count) / 3;
        return rewards;
    };
    const size_t before = owned();
    Warp({5.0f, 0.0f, 5.0f});
    Step(5);
    treasure->GetComponent<BoxCollider>()->enabled(false);  // reports no exit, so the listeners stack
    Step(5);
    // He has not moved, so switching the collider back on makes him enter a second time. The
    // single press below then meets both entries and must still pay one reward.
    treasure->GetComponent<BoxCollider>()->enabled(true);
    Step(5);
    PressWhenOffered("BtnEvent");
    EXPECT_EQ(owned(), before + 1);
    EXPECT_FALSE(treasure->activeSelf());
}

TEST_F(Scenery, TheTreasureArrowPointsToAChestOutOfSight) {
    const auto spot = Ready("{extends: objects/treasure_spot, position: [0, 0, 40]}");
    // The run has to be under way before the navigation is asked for: the manager is given both
    // heroes and the state is set to the dungeon first.
    InGameManager::Instance()->InitData(apro(), aisha());
    CommonDefine::ChageState(CommonDefine::GameSate::Doungen);
    InGameManager::Instance()->UseMapNavi();
    Step(2);
    EXPECT_TRUE(IsOn(spot, "Chest"));
    EXPECT_FALSE(IsOn(spot, "Ore"));
    EXPECT_TRUE(IsOn(hud()->object(), "**/Arrows/Treasure"));
}

TEST_F(Scenery, FogShowsItselfAndTheMinimapFitsItsMesh) {
    EXPECT_TRUE(IsOn(Ready("extends: dungeon/fog"), "Mist"));
    const auto map = Ready(
        "{extends: dungeon/minimap_camera, components: {MinimapSize: {MinimapMesh: ./Land}}, children: [{name: Land, "
        "extends: levels/cemetery/start}]}");
    // A lower bound instead of an exact size, so the level's mesh can grow without breaking the
    // test.
    EXPECT_GT(map->GetComponent<Camera>()->orthographicSize(), 12.0f);
}

TEST_F(Scenery, TheAirCombosZoomFreezesTheGameAndLetsItGo) {
    bool done = false;
    // The routine reports its own end through the callback, so no duration is assumed. It has to
    // keep running while the time scale is 0, or the second wait below would run out.
    apro()->StartRoutine(InGameManager::Instance()->IYasZoomIn(Bind(apro(), [&] { done = true; })));
    EXPECT_TRUE(StepUntil([] { return Clock::timeScale() == 0.0f; }));
    EXPECT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(Clock::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView(), 60.0f);
}

TEST_F(Scenery, EndlessWavesFollowOneAnotherWithAnEliteInEachThird) {
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    for (const char* kind : {"monsters/ZombieCommoner", "monsters/ZombieFatty"}) monsters->InitLoadAsset({kind});
    Build("extends: drops/pool");
    // With his update routine stopped he is not left to act by himself, and the test does the
    // killing.
    apro()->StopUpdateRoutine();
    const auto pit =
        Ready("{position: [6, 0, 6], components: {EventInfinityTrigger: {ItemGenPos: ., m_TrGenPos: [.]}}}");
    pit->GetComponent<EventInfinityTrigger>()->Event_MonsterGen();
    // Grades go in a cycle of three: waves one and two are normal, the third is elite.
    // Event_MonsterGen was called once, so the later waves must come by themselves after a battle
    // ends. There is one spawn point, and killing the front monster is expected to be enough to
    // end the wave.
    for (const MonsterGrade grade : {MonsterGrade::eNORMAL, MonsterGrade::eNORMAL, MonsterGrade::eELITE}) {
        ASSERT_TRUE(StepUntil([&] { return !monsters->listMons().empty(); }, 15.0f));
        const Ref<Monster> monster = monsters->listMons().front();
        EXPECT_EQ(monster->eMonGrade, grade);
        monster->OnHitNotAni(100000.0f, 0);
        ASSERT_TRUE(StepUntil([&] { return !monsters->IsBattle; }));
    }
}

TEST_F(Scenery, EndlessWavesLowerTheirWallsToRestAndEndWhenHeWalksOut) {
    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    monsters->InitLoadAsset({"monsters/ZombieCommoner"});
    Build("extends: drops/pool");
    apro()->StopUpdateRoutine();
    const auto pit = Ready(R"(
position: [6, 0, 6]
components:
  BoxCollider: {size: [4, 2, 4], isTrigger: true}
  EventInfinityTrigger: {ItemGenPos: ., m_TrGenPos: [./Spot], objBattleWall: [./Wall]}
children: [{name: Spot, position: [1, 0, 0]}, {name: Wall, active: false}])");
    // Takes one wave from fight to rest: the wall stands while the monsters live and is down two
    // frames after the battle ends. The loop walks a copy of the list, because a killing hit may
    // change the list itself. A failed ASSERT here leaves the lambda, not the whole test.
    const auto clearWave = [&] {
        EXPECT_TRUE(IsOn(pit, "Wall"));
        for (const Ref<Monster>& monster : std::vector(monsters->m_ActiveMonster)) monster->OnHitNotAni(100000.0f, 0);
        ASSERT_TRUE(StepUntil([&] { return !monsters->IsBattle; }));
        Step(2);
        EXPECT_FALSE(IsOn(pit, "Wall"));
    };
    // The box around (6, 0, 6) is 4 wide, so it spans 4 to 8 on x and z, and this point lies
    // inside it.
    Warp({6.0f, 0.0f, 5.0f});
    pit->GetComponent<EventInfinityTrigger>()->Event_MonsterGen();
    ASSERT_TRUE(StepUntil([&] { return !monsters->m_ActiveMonster.empty(); }, 5.0f));
    clearWave();
    ASSERT_TRUE(StepUntil([&] { return monsters->IsBattle; }, 8.0f));

    ASSERT_TRUE(StepUntil([&] { return !monsters->m_ActiveMonster.empty(); }, 5.0f));
    clearWave();
    // Well outside the box. The eight seconds equal the limit given to the second wave above, so a
    // third wave would have had the same time to appear.
    Warp({-4.0f, 0.0f, -4.0f});
    StepSeconds(8.0f);
    EXPECT_FALSE(monsters->IsBattle);
    EXPECT_TRUE(monsters->m_ActiveMonster.empty());
    EXPECT_FALSE(IsOn(pit, "Wall"));
    EXPECT_EQ(CommonDefine::curState, CommonDefine::GameSate::Doungen);
}

TEST_F(Scenery, ASoulStoneBreaksAfterItsShake) {
    const auto altar = Ready("{extends: objects/soul_altar, position: [4, 0, 4]}");
    // Starts the shake. The altar still reports true after 3.5 seconds and false after 4.5, so the
    // break must fall between the two.
    altar->GetComponent<ObjectStageKey>()->Success();
    StepSeconds(3.5f);
    EXPECT_TRUE(altar->GetComponent<ObjectStageKey>()->IsBoxCal());
    StepSeconds(1.0f);
    EXPECT_FALSE(altar->GetComponent<ObjectStageKey>()->IsBoxCal());
    EXPECT_EQ(altar->transform()->Find("Stone/Whole")->localScale(), math::kZero);
}

TEST_F(Scenery, ABossGateCallsTheKingWhoStrikesAndRunsOff) {
    const auto king = Ready("{extends: monsters/story/ZombieKing, position: [-6, 0, -6]}");
    Ready(R"(
position: [5, 0, 0]
components:
  BoxCollider: {size: 2, isTrigger: true}
  ObjecOrcDoorBoss: {trDoor: ./Door, trGenPos: ./Lair, trRunAway: ./Away, boxCol: .}
children: [{name: Door}, {name: Lair, position: [0, 0, 5]}, {name: Away, position: [-10, 0, 6]}])");
    Warp({5.0f, 0.0f, 0.0f});
    Step(10);
    // The gate stands at (5, 0, 0) and its Lair child is offset by (0, 0, 5), which gives this
    // point. No field of the gate names the king, so it has to find the one built before it.
    EXPECT_VECTOR_NEAR(king->transform()->position(), Vector3(5, 0, 5), 0.5);
    EXPECT_TRUE(StepUntil([&] { return !king->activeSelf(); }));
}

TEST_F(Scenery, AHuntingSawFindsHimAndARoadRisesOnce) {
    const auto road = Ready(R"(
components: {EventActiveObject: {objWall: ./Wall, obj: ./Road}}
children: [{name: Wall}, {name: Road}])");
    EXPECT_EQ(PositionOf(road, "Road").y, -8.0f);
    road->GetComponent<EventActiveObject>()->EventFunction();
    // The road climbs from -8 to 0, and the extra tenth of a second leaves room for the last frame
    // of a two-second rise.
    StepSeconds(2.1f);
    EXPECT_EQ(PositionOf(road, "Road").y, 0.0f);
    EXPECT_FALSE(IsOn(road, "Wall"));

    Ready(
        "children: [{name: Goal, position: [0, 0, -3]}, {name: Saw, extends: traps/hunting_saw, with: {target: "
        "../Goal}, position: [0, 0, 6]}]");
    EXPECT_TRUE(StepUntil([] { return UserData::HP() <= 0.0f; }));
}

TEST_F(Scenery, AThrownSwordBlastsWhereItLandsAndNeedsItsClipToSaySo) {
    constexpr std::string_view kSword = R"(
components:
  ClipPlayer: {clips: {fall: {clip: objects/sword_falls, events: {EVENTS}}}}
  EventThrowWeapon: {objFxExplor: ./Blast, ShadowRing: ./Ring, objSword: ./Sword, m_ani: .}
children: [{name: Sword}, {name: Ring}, {name: Blast, active: false}])";
    // Fills the template's placeholder, whose name is 6 characters long. It works on a copy, so
    // the same template serves both the working sword and the faulty one.
    const auto withEvents = [&](std::string_view events) {
        std::string yaml(kSword);
        return yaml.replace(yaml.find("EVENTS"), 6, events);
    };
    const auto sword = Ready(withEvents("0.9: OnExpor"));
    sword->GetComponent<EventThrowWeapon>()->ActiveAni();
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOn(sword, "Ring"));
    EXPECT_FALSE(IsOn(sword, "Blast"));
    // This brings the total to 1.1 seconds. The clip's event sits at 0.9, between the two checks,
    // so ring and blast must have changed places.
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOn(sword, "Ring"));
    EXPECT_TRUE(IsOn(sword, "Blast"));

    // The clip has an event here, but not the one that sets off the blast. Validate must fail, and
    // its message must name the missing OnExpor.
    const auto silent = Build(withEvents("0.9: SwordHide"));
    EXPECT_THAT(ErrorOf([&] { silent->GetComponent<EventThrowWeapon>()->Validate(); }), testing::HasSubstr("OnExpor"));
}

TEST_F(Scenery, AMarkerRingGlowsForHerAndDissolves) {
    const auto marker = Ready(R"(
extends: models/objects/glyph_1
position: [5, 0, 5]
components: {BoxCollider: {size: 2, isTrigger: true}, AgroArea: {_AreaRing: ./Ring, meshRender: .}}
children: [{name: Ring, active: false}, {name: Spinner, extends: traps/saw, components: {TrapSawMove: remove}}])");
    // She is moved and he is not, so the ring has to answer to her.
    WarpAisha({5.0f, 0.0f, 5.0f});
    Step(5);
    EXPECT_TRUE(IsOn(marker, "Ring"));
    marker->GetComponent<AgroArea>()->Hide();
    EXPECT_TRUE(StepUntil([&] { return !marker->activeSelf(); }, 3.0f));
}

}  // namespace

/*
 * Loads whole wave floors and plays them through the managers that the game itself uses. Most
 * tests open a floor, wait for it to settle, warp a hero or raise an event, and then read the
 * outcome from the navigation mesh, the user data or the objects in the scene. Leaving a floor
 * replaces its scene, so anything held from before an exit may be dead after it. User data such as
 * the floor number and HP is what carries over.
 */
#include "battle_ui/run_popups/ui_panel_popup_hp.h"
#include "dungeon/drops/item_pool_manager.h"
#include "dungeon/level/stage_portal.h"
#include "dungeon/objects/treasures.h"
#include "dungeon/rooms/battle_area_normal.h"
#include "dungeon/run/battle_defence.h"
#include "foundation/profile/quest_data.h"
#include "platform/indicator/indicator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/camera.h"
#include "playtest/arena.h"
#include "support/arena_test.h"

class WaveFloorTest : public ArenaTest {
protected:
    static void Open(int chapter, int floor) {
        arena::LoadWaves(chapter, floor);
        StepSeconds(2.0f);
    }

    static bool CanWalk(const Vector3& from, const Vector3& to) {
        // A path that gets just part of the way counts as no way at all, which is how a shut gate
        // shows.
        return navigation::FindPath(from, to).status == NavPath::Status::Complete;
    }

    static Vector3 Exit() { return InGameManager::Instance()->getAutoBattleWay()->position(); }

    /// Touches the exit twice, and waits for the screen to be covered.
    static void Leave() {
        // Remembered before the first touch, because the wait below looks for a change from it.
        const int floor = UserData::s_CurStageIndex;
        scene::FindComponent<StagePortalNormal>()->ActiveEvent();
        Step(5);
        // The second touch has to be ignored. If it counted, the floor number would rise by more
        // than one, and the exit test would not find 2 and then 4.
        scene::FindComponent<StagePortalNormal>()->ActiveEvent();
        ASSERT_TRUE(StepUntil([&] { return UserData::s_CurStageIndex != floor; }));
        StepSeconds(2.0f);
    }
};

TEST_F(WaveFloorTest, EveryChapterHasFiveRoomsOnTheWayToTheExit) {
    for (const int chapter : {0, 1, 2, 3}) {
        for (const int floor : {1, 5}) {
            SCOPED_TRACE(fmt::format("chapter {}, floor {}", chapter, floor));
            Open(chapter, floor);
            EXPECT_EQ(scene::FindComponents<BattleAreaNormal>().size(), 5u);
            EXPECT_TRUE(CanWalk(apro()->_position(), Exit()));
        }
    }
}

TEST_F(WaveFloorTest, AClosingRoomBringsInTheFighterAndOpensAfterItsLastMonster) {
    Open(0, 1);
    const Ref<BattleAreaNormal> piece = scene::FindComponent<BattleAreaNormal>();
    const Vector3 room = piece->transform()->position();
    apro()->StopUpdateRoutine();
    // She alone is sent in. The checks below find him with a way to the room but none to the exit,
    // so he must have been brought inside.
    aisha()->pathFinder->Warp(room);
    StepSeconds(0.95f);
    // Needs a monster to be out by now, as front() has no meaning on an empty list.
    const Ref<Monster> stray = MonsterManager::Instance()->m_ActiveMonster.front();
    // A monster standing in a doorway must still end up with a way into the room; cut off outside,
    // it could not be fought.
    stray->pathFinder->Warp(piece->transform()->Find("Doorways/South")->position());
    StepSeconds(0.2f);
    EXPECT_TRUE(CanWalk(stray->_position(), room));
    EXPECT_TRUE(CanWalk(apro()->_position(), room));
    EXPECT_FALSE(CanWalk(apro()->_position(), Exit()));
    EXPECT_FALSE(CanWalk(apro()->_position(), math::kZero));

    const Ref<MonsterManager> monsters = MonsterManager::Instance();
    ASSERT_TRUE(StepUntil([&] {
        // Walks over a copy, since a hit that kills may change the live list during the loop.
        // Repeating it on every step also catches monsters that arrive later.
        for (const Ref<Monster>& monster : std::vector(monsters->m_ActiveMonster)) monster->OnHitOne(1000.0f, 0);
        return monsters->m_StageWave == 1;
    }));
    // Each of the five counts once, however many steps it was hit on.
    EXPECT_EQ(monsters->dicMonsterKill.at(MonsterType::Zombie), 5);
    Step();
    EXPECT_TRUE(CanWalk(apro()->_position(), Exit()));
}

TEST_F(WaveFloorTest, ARoomWithNoMonstersDoesNotStayShut) {
    Open(0, 1);
    const Ref<SceneObject> room = Build(R"(
extends: wave/room
with: {piece: levels/cemetery/room_round, monsters: 0}
)");
    StepSeconds(2.0f);
    // With no last monster to die, the wave must still be counted as done, or the gates would have
    // nothing to open them.
    EXPECT_EQ(MonsterManager::Instance()->m_StageWave, 1);
    EXPECT_FALSE(room->transform()->Find("Gates/Block")->object()->activeSelf());
}

TEST_F(WaveFloorTest, DropsFlyToTheFighterAndAWeaponIsGrantedAsItShows) {
    Open(0, 1);
    const Ref<ItemPoolManager> pool = ItemPoolManager::Instance();
    const Vector3 place = apro()->_position() + Vector3(0.0f, 0.5f, 4.0f);
    // Read before the drops exist, so the gain of 10 can be told from what he already had.
    const auto gold = UserData::User().Gold;
    const Ref<SceneObject> coin = pool->GetActiveItem(ItemType::Item_Coin, place);
    const Ref<SceneObject> item = pool->GetActiveItem(ItemType::Item_Item, place);
    const Ref<SceneObject> weapon = pool->GetActiveItem(ItemType::Item_Weapon, place);
    StepSeconds(0.9f);
    // At 0.9 s the coin has not yet left its place, but the weapon's reward is already on the
    // screen.
    EXPECT_EQ(coin->transform()->position(), place);
    EXPECT_TRUE(scene::Find("UIPanelPopupReward"));

    StepSeconds(0.5f);
    EXPECT_EQ(UserData::User().Gold, gold + 10);
    EXPECT_FALSE(coin->activeSelf() || item->activeSelf());
    EXPECT_FALSE(UserData::getDropItem().empty());
    StepSeconds(1.8f);
    // The weapon is gone by 3.2 s, the sum of the three waits; the coin and the item had until 1.4
    // s.
    EXPECT_FALSE(weapon->activeSelf());
}

TEST_F(WaveFloorTest, TheExitActsOnceAndOffersHpOnceARun) {
    Open(0, 1);
    // Half his HP is not low enough for the offer; the 10 HP set before the next exit is.
    UserData::HP(UserData::MaxHp() / 2.0f);
    QuestData::MonsterCount = 7;
    Leave();
    EXPECT_EQ(UserData::s_CurStageIndex, 2);
    EXPECT_FALSE(scene::FindComponent<UIPanelPopupHP>());

    UserData::HP(10.0f);
    // Held to see when this floor's scene goes: it must live on while the offer is open and be
    // gone 2 s after the offer is closed.
    const Ref<InGameManager> second = InGameManager::Instance();
    Leave();
    EXPECT_TRUE(second);
    scene::FindComponent<UIPanelPopupHP>()->Close();
    StepSeconds(2.0f);
    EXPECT_FALSE(second);

    Leave();
    // Three exits lead from floor 1 to floor 4, one floor each.
    EXPECT_EQ(UserData::s_CurStageIndex, 4);
    // The seven kills are handed over once. Adding them again at each exit would give more.
    EXPECT_EQ(UserData::GetQuestCount(eQuestCount::Monster), 7);
    EXPECT_FALSE(scene::FindComponent<UIPanelPopupHP>());
}

// Then a marker stands over it, which no wall in front of it hides; and in a fight neither shows.
TEST_F(WaveFloorTest, TheArrowPointsUpTheLevelUntilTheExitIsInViewAndThenAMarkerStandsOverIt) {
    Open(0, 1);
    const Ref<Transform> arrow = hud()->transform()->Find("Arrows/Exit");
    const Ref<Transform> marker = hud()->transform()->Find("Arrows/ExitHere");
    EXPECT_TRUE(arrow->object()->activeSelf());
    EXPECT_FALSE(marker->object()->activeSelf());
    // Screen height grows upwards, so this is the upper half.
    EXPECT_GT(arrow->position().y, kScreenHeight / 2);

    apro()->StopUpdateRoutine();
    Warp(Exit() - math::kForward * 3.0f);
    // She comes along to his side, so that neither hero is left at the far end of the level.
    aisha()->pathFinder->Warp(apro()->_position() + math::kRight);
    StepSeconds(2.0f);
    EXPECT_FALSE(arrow->object()->activeSelf());
    ASSERT_TRUE(marker->object()->activeSelf());
    const Vector3 exit = indicator::ScreenPosition(Camera::Main(), Exit());
    EXPECT_NEAR(marker->position().x, exit.x, 40.0f);
    // The marker must stand clear above the exit's own point on the screen, by more than 60.
    EXPECT_GT(marker->position().y, exit.y + 60.0f);
    EXPECT_NEAR(marker->eulerAngles().z, 180.0f, 0.5f);

    // Raises the state directly, without a real fight; the marker has to answer to the event
    // alone.
    CommonDefine::eventGameState(CommonDefine::GameSate::Battle);
    Step();
    EXPECT_FALSE(marker->object()->activeSelf());
}

TEST_F(WaveFloorTest, OnlyTwoOfALevelsSpotsGetAChest) {
    Enter();
    // The spots stand at x = -6, -3, 0, 3 and 6.
    for (int i = 0; i < 5; ++i) Spawn("objects/treasure_spot", {.position = Vector3(i * 3.0f - 6.0f, 0.0f, 6.0f)});
    Step(2);
    // The choice is made here, over all the spots together, so they have to be in the scene first.
    // The three not chosen turn into ore.
    InGameManager::Instance()->InitData(apro(), aisha());
    EXPECT_EQ(scene::FindComponents<ObjectChest>().size(), 2u);
    EXPECT_EQ(scene::FindComponents<ObjectOre>().size(), 3u);
}

TEST_F(WaveFloorTest, TheVictoryWalkEndsInTheResultWithTheHeroesGone) {
    Open(0, 1);
    const Ref<BattleDefence> floor = scene::FindComponent<BattleDefence>();
    // StageClear is a routine and is run on the floor's own object.
    floor->StartRoutine(floor->StageClear());
    EXPECT_TRUE(StepUntil([] { return !apro()->object()->activeSelf(); }));
    EXPECT_TRUE(scene::Find("UIPanelPopupStageResult"));
}

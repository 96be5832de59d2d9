/*
 * Fights whole battles through MonsterManager: monsters are spawned in several ways and killed,
 * and the tests check when the battle counts as over. The fixture counts the calls of
 * eventBattleEnd in ends and keeps the last announced state in gameState. KillOldest moves a
 * battle forward, as it waits until the dead monster has left the list and a queued one has come
 * in.
 */
#include "monster_test_support.h"

namespace {

using enum MonsterGrade;
using GameSate = CommonDefine::GameSate;

class Spawns : public MonsterTest {
protected:
    Spawns() {
        EnterPeaceful();
        for (const char* type : {"Zombie", "ZombieFatty", "GhoulBoss"}) {
            manager()->InitLoadAsset({fmt::format("monsters/{}", type)});
        }
        manager()->InitLoadAssetDefence({"monsters/Zombie"});
        Step(2);
        spot = scene::Create("Spot")->transform();
        spot->position({0.0f, 0.0f, 7.0f});
        CommonDefine::eventGameState.Subscribe(Bind(spot, [this](GameSate state) { gameState = state; }));
        ExpectEnd();
    }

    // Arms the end handler. The manager empties eventBattleEnd when a battle ends, so a test that
    // counts the ends of several battles must call this again before the next.
    void ExpectEnd() {
        manager()->eventBattleEnd = Unowned([this] { ++ends; });
    }

    // Kills the front monster of the list and returns it, so that a test can still ask about it.
    // The wait of 1.3 s keeps the fighter alive meanwhile.
    static Ref<Monster> KillOldest() {
        const Ref<Monster> monster = manager()->listMons().at(0);
        Step();
        Kill(monster);
        EndureFor(1.3f);
        return monster;
    }

    Ref<Transform> spot;
    GameSate gameState = GameSate::None;
    int ends = 0;
};

TEST_F(Spawns, SevenLiveAtOnceAndDeathsServeTheQueue) {
    for (int i = 0; i < 9; ++i) manager()->GenMonsterType({i - 4.0f, 3.0f, 7.0f}, eLOW, true);
    EXPECT_EQ(gameState, GameSate::Battle);
    EndureFor(3.0f);
    for (const Ref<Monster>& held : manager()->listMons())
        EXPECT_EQ(held.As<CommonFSM>()->CurState, COMMON_STATE::READY);

    // Nine were spawned, so seven live and two wait. The first two deaths each let one in and the
    // count stays at 7; from the third death on it falls by one, and the ninth ends the battle.
    for (const size_t alive : {7, 7, 7, 6, 5, 4, 3, 2, 1}) {
        ASSERT_EQ(manager()->listMons().size(), alive);
        EXPECT_EQ(manager()->listMons().front()->IsLast, alive == 1);
        EXPECT_EQ(ends, 0);
        const Ref<Monster> dead = KillOldest();
        EXPECT_FALSE(manager()->TryGetMonster(dead->object()->id()));
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager()->IsBattle || manager()->eventBattleEnd);
    EXPECT_EQ(gameState, GameSate::Doungen);
}

TEST_F(Spawns, EachKindEndsItsBattleOnce) {
    const struct {
        const char* name;
        std::function<void()> spawn;
        bool reportsKills;
        GameSate stateAfter;
    } kinds[] = {
        {"time attack", [&] { manager()->GenTimeAttack(spot->position(), eLOW); }, true, GameSate::None},
        {"defence", [&] { manager()->GenDefenceAttack(spot->position(), MonsterType::Zombie); }, true, GameSate::None},
        {"elite", [&] { manager()->CreateMon_Common(spot, eELITE); }, false, GameSate::Doungen},
        {"endless", [&] { manager()->CreateInfinity(spot, eLOW); }, false, GameSate::None},
        {"endless boss", [&] { manager()->CreateInfinity(spot, eBOSS); }, false, GameSate::None},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Both counters start again for each kind, since ends belongs to the fixture and would
        // carry over.
        int kills = ends = 0;
        gameState = GameSate::None;
        ExpectEnd();
        manager()->eventBattleTimeAttack = Unowned([&] { ++kills; });
        kind.spawn();
        kind.spawn();
        KillOldest();
        EXPECT_EQ(ends, 0);
        KillOldest();
        EXPECT_EQ(ends, 1);
        // The bool compares as 0 or 1, so a kind that reports must call its handler exactly once
        // although two monsters die.
        EXPECT_EQ(kills, kind.reportsKills);
        EXPECT_EQ(gameState, kind.stateAfter);
    }
    EXPECT_EQ(manager()->dicMonsterKill[MonsterType::Zombie], 4);
}

TEST_F(Spawns, AnEndlessBossRisesAgain) {
    manager()->CreateInfinity(spot, eBOSS);
    const Ref<BossFSM> boss = KillOldest().As<BossFSM>();
    spot->position({5.0f, 0.0f, -5.0f});
    manager()->CreateInfinity(spot, eBOSS);
    // The second call brings back the same object instead of making another, so its HP and
    // position must be set afresh.
    ASSERT_EQ(manager()->listMons().at(0), boss);
    EndureFor(0.5f);
    EXPECT_EQ(boss->HP, boss->MaxHP());
    EXPECT_VECTOR_NEAR(math::Flat(boss->_position()), spot->position(), 0.1);
    // Mend returns true once the fighter has been hurt, which shows that the risen boss attacks
    // again.
    EXPECT_TRUE(StepUntil(Mend, 60.0f));
}

TEST_F(Spawns, ABossAppearsHeldAndUncounted) {
    bool isReported = false;
    manager()->StartRoutine(
        manager()->IBossActive(spot->position(), MonsterType::GhoulBoss, Unowned([&] { isReported = true; })));
    // The checks fall at 2.9, 3.9 and 8.9 s: no monster yet, then still no report, then the boss
    // standing in READY and reported.
    StepSeconds(2.9f);
    EXPECT_THAT(manager()->listMons(), testing::IsEmpty());
    StepSeconds(1.0f);
    EXPECT_FALSE(isReported);
    StepSeconds(5.0f);
    EXPECT_TRUE(isReported);
    ASSERT_THAT(manager()->listMons(), testing::SizeIs(1));
    EXPECT_EQ(manager()->listMons()[0].As<BossFSM>()->CurState, BOSS_STATE::READY);
    EXPECT_EQ(manager()->m_MonsterGenCount, 0);
    KillOldest();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(gameState, GameSate::Doungen);
}

TEST_F(Spawns, AnEndHandlerMayBeginTheNextBattle) {
    manager()->eventBattleEnd = Unowned([this] {
        // The handler replaces itself while it runs. This works only if the manager empties the
        // field before the call; clearing it afterwards would drop the new handler and ends would
        // stay 0.
        ExpectEnd();
        manager()->GenMonsterType(spot->position(), eLOW, false);
    });
    manager()->GenMonsterType(spot->position(), eLOW, false);
    KillOldest();
    EXPECT_TRUE(manager()->IsBattle);
    KillOldest();
    EXPECT_EQ(ends, 1);
}

TEST_F(Spawns, ClearingABattleKeepsItsHandlerAndQueue) {
    // Eight spawns fill the seven places and leave one in the queue.
    for (int i = 0; i < 8; ++i) manager()->GenMonsterType(spot->position(), eLOW, false);
    Step(2);
    const Ref<Monster> first = manager()->listMons().front();
    first->OnHitAirBorn(1.0f, false, 0);
    manager()->ClearBattle();
    EXPECT_FALSE(first->_activeSelf() || manager()->IsBattle);
    EXPECT_THAT(manager()->listAirBornMonsters(), testing::IsEmpty());

    // The queued monster and this one make two, so the first death must not end the battle. The
    // handler was not armed again, so the single end also shows that ClearBattle kept it.
    manager()->GenMonsterType(spot->position(), eLOW, false);
    KillOldest();
    EXPECT_EQ(ends, 0);
    KillOldest();
    EXPECT_EQ(ends, 1);
}

TEST_F(Spawns, MistakesAreErrors) {
    EXPECT_THAT(ErrorOf([&] { manager()->GenTimeAttack({}, eHIGH); }), testing::HasSubstr("eHIGH"));
    // The refused spawn must not stay counted, or the next battle would wait for a monster that
    // never came.
    EXPECT_EQ(manager()->m_MonsterGenCount, 0);
    const Ref<Monster> elite = manager()->CreateMon_Common(spot, eELITE);
    EXPECT_THAT(ErrorOf([&] { manager()->ActiveAdd(elite); }), testing::HasSubstr("registered already"));
    // The mistake arises inside a routine, so it is looked for with ExpectError and not caught
    // around the call.
    manager()->StartRoutine(manager()->IBossActive({}, MonsterType::Zombie, nullptr));
    ExpectError("Zombie is no boss");
}

}  // namespace

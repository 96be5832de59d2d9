/*
 * Puts the three bosses through long fights and through single states, and runs the scripted
 * scenes of the story bosses. Long fights are watched step by step: a predicate given to StepUntil
 * notes state changes and asks Mend whether the fighter was hurt. Shorter tests force a state with
 * ChageFSM and check how it ends and what it leaves behind. Moves are chosen at random, so such
 * tests repeat over seeds or many rounds.
 */
#include <set>

#include "foundation/profile/quest_data.h"
#include "monster_test_support.h"
#include "monsters/boss/boss_event_ani.h"
#include "monsters/boss/boss_event_ani_zombi_king.h"
#include "monsters/boss/throw_rock.h"

namespace {

using enum MonsterType;
using enum BOSS_STATE;

class Bosses : public MonsterTest {
protected:
    // The boss arrives with the given share of his HP, which decides the phase he fights in.
    static Ref<BossFSM> SummonBoss(MonsterType type, float hpShare = 1.0f) {
        const Ref<BossFSM> boss = Summon<BossFSM>(type);
        boss->HP *= hpShare;
        return boss;
    }
};

TEST_F(Bosses, EachRoarsThroughItsPhasesHurtsWithItsOwnMovesAndDiesOnce) {
    // Each row names the states in which that boss has to hurt the fighter at least once.
    const std::pair<MonsterType, std::set<BOSS_STATE>> bosses[] = {
        {ZombieKing, {ATTACK, SKILL, THROW}}, {GhoulBoss, {ATTACK, SKILL, SLAM}}, {DemonBoss, {ATTACK, BREATH}}};
    for (const auto& row : bosses) {
        for (const uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", EnumName(row.first), seed));
            RestartPeaceful(seed);
            const Ref<BossFSM> boss = SummonBoss(row.first);
            // Both counters start anew for each seed, and the callback below writes to one of them
            // by reference.
            int roars = 0;
            int ends = 0;
            manager()->eventBattleEnd = Unowned([&] { ++ends; });
            BOSS_STATE state = READY;
            float since = Clock::time();
            std::set<BOSS_STATE> hurtBy;
            const auto watch = [&] {
                // A stomp and a throw are over when they land.
                const BOSS_STATE cause = state == IDLE && Clock::time() < since + 0.6f ? boss->PrevState : state;
                // Mend stands first so that it is called in every step; otherwise a hurt from one
                // state could be credited to a later one. The state is updated only afterwards, so
                // a hurt found in the step of a change still belongs to the old state.
                if (Mend() && row.second.contains(cause)) hurtBy.insert(cause);
                if (state != boss->CurState) {
                    state = boss->CurState;
                    since = Clock::time();
                    roars += state == PATTERNCHANGE;
                }
                EXPECT_LT(Clock::time() - since, 12.0f) << "stuck in " << EnumName(state);
                // Returning the failure flag ends the wait at the first failed check. The loop
                // below therefore asserts false: the full 25 seconds passed without a failure.
                return HasFailure();
            };
            for (const float hpShare : {0.85f, 0.79f, 0.59f}) {
                // This is checked before the HP drops, so the last round covers the time at 0.85
                // and 0.79 of full HP. Skill and breath may not hurt anyone until he falls to
                // 0.59.
                EXPECT_FALSE(hurtBy.contains(SKILL) || hurtBy.contains(BREATH));
                boss->HP = hpShare * boss->MaxHP();
                ASSERT_FALSE(StepUntil(watch, 25.0f));
            }
            boss->HP = 0.29f * boss->MaxHP();
            // The wait ends early once he has roared three times and hurt with each of his moves.
            // If it runs out, the two checks below tell which of them is missing.
            EXPECT_TRUE(StepUntil([&] { return watch() || (roars == 3 && hurtBy == row.second); }, 400.0f));
            EXPECT_EQ(hurtBy, row.second);
            EXPECT_EQ(roars, 3);

            Kill(boss);
            // An animation event that arrives after the death must neither revive him nor end the
            // battle a second time.
            boss->OnAniSkillEnd();
            EndureFor(5.0f);
            EXPECT_EQ(ends, 1);
            EXPECT_EQ(QuestData::BossCount, 1);
            // His body is still there five seconds after his death.
            EXPECT_TRUE(boss->_activeSelf());
        }
    }
}

TEST_F(Bosses, EachFallsToTheHeroes) {
    for (const MonsterType type : {ZombieKing, GhoulBoss, DemonBoss}) {
        // The heroes have to win by themselves here, and a quarter of the boss's HP keeps the
        // fight short.
        Enter();
        const Ref<BossFSM> boss = SummonBoss(type, 0.25f);
        const auto pursue = [&] {
            // Both heroes are refilled at each step, so the only way for the battle to end in time
            // is the death of the boss.
            UserData::HP(UserData::MaxHp());
            UserData::HpAisha(UserData::MaxHpAisha());
            // DistanceApro is a squared distance, so 9 stands for 3 units. The fighter is set down
            // before an idle boss to keep the fight from stalling.
            if (boss->CurState == IDLE && boss->DistanceApro() > 9.0f) Warp(boss->Ahead(2.0f));
            return !manager()->IsBattle;
        };
        EXPECT_TRUE(StepUntil(pursue, 300.0f)) << EnumName(type) << " has " << boss->HP << " HP";
    }
}

TEST_F(Bosses, LeapsLandOnTheirMarkers) {
    EnterPeaceful();
    const Ref<BossFSM> ghoul = Summon<BossFSM>(GhoulBoss, {0.0f, 0.0f, 7.0f});
    ghoul->ChageFSM(SLAM);
    // The first wait sees the leap begin and the second sees it end; without the first, the second
    // would succeed at once.
    ASSERT_TRUE(Endure([&] { return ghoul->IsSkill; }) && Endure([&] { return !ghoul->IsSkill; }));
    // The leap takes him about 2.5 forward, from 7 to 4.5.
    EXPECT_NEAR(ghoul->_position().z, 4.5f, 0.35f);
}

TEST_F(Bosses, TheTimedSkillWaitsForLowHpAndTheClock) {
    EnterPeaceful();
    const Ref<BossFSM> demon = SummonBoss(DemonBoss, 0.59f);
    // His own routines would ask for the skill too, and a granted request restarts the clock this
    // test measures.
    demon->StopAllRoutines();
    EXPECT_FALSE(demon->IsSkillDelay());
    StepSeconds(30.0f);
    // Enough time has passed by now, so it is only his HP, just above 0.6, that holds the skill
    // back.
    demon->HP = 0.61f * demon->MaxHP();
    EXPECT_FALSE(demon->IsSkillDelay());
    demon->HP = 0.59f * demon->MaxHP();
    EXPECT_TRUE(demon->IsSkillDelay());
    // The grant above started a new wait. After 24.5 seconds it still runs and after 25.5 it is
    // over, which puts it at about 25.
    StepSeconds(24.5f);
    EXPECT_FALSE(demon->IsSkillDelay());
    StepSeconds(1.0f);
    EXPECT_TRUE(demon->IsSkillDelay());
}

TEST_F(Bosses, AttacksHaveTheirCountOfBlows) {
    // Ghoul blows rise from one to three as his HP falls. The demon picks between attacks of
    // different lengths and gains one with two blows at the lower share.
    const std::tuple<MonsterType, float, std::set<int>> cases[] = {
        {ZombieKing, 1.0f, {2}}, {GhoulBoss, 1.0f, {1}},    {GhoulBoss, 0.7f, {2}},
        {GhoulBoss, 0.2f, {3}},  {DemonBoss, 1.0f, {1, 4}}, {DemonBoss, 0.7f, {1, 2, 4}}};
    for (const auto& [type, hpShare, expected] : cases) {
        EnterPeaceful();
        const Ref<BossFSM> boss = SummonBoss(type, hpShare);
        std::set<int> counts;
        // Twenty attacks give a random choice the chance to show each of its counts. The sets must
        // be equal, so a missing count fails as well as a new one.
        for (int attack = 0; attack < 20; ++attack) {
            int blows = 0;
            boss->ChageFSM(ATTACK);
            ASSERT_TRUE(Endure([&] {
                // The flag is read once per step and added up, so it has to be up for a single
                // step per blow.
                blows += boss->m_Animator->GetBool("Attack");
                return boss->CurState != ATTACK;
            }));
            counts.insert(blows);
        }
        EXPECT_EQ(counts, expected) << EnumName(type) << " at " << hpShare;
    }
}

TEST_F(Bosses, OnlyLaunchesAndFinishersInterruptAnActionAndItLeavesNothingBehind) {
    EnterPeaceful();
    const Ref<BossFSM> demon = SummonBoss(DemonBoss);
    demon->ChageFSM(IDLE);
    demon->OnHitAirBorn(1.0f, false, 0);
    EXPECT_EQ(demon->CurState, IDLE);

    // Drawing power leads into the breath without further help.
    demon->ChageFSM(POWERDRAW);
    ASSERT_TRUE(Endure([&] { return demon->CurState == BREATH; }));
    // None of these five may cut the breath short, so its animation must still be playing a second
    // later.
    demon->OnHit(1.0f, false, 0);
    demon->OnKnockDown();
    demon->OnFreeze();
    demon->OnFireColumn();
    demon->OnGroggy();
    EndureFor(1.0f);
    EXPECT_EQ(demon->m_Animator->currentState().name, "Breath");
    demon->OnHitAirBorn(1.0f, false, 0);
    // The beam has to go out in the same call that interrupts the breath, not when the state would
    // have ended.
    EXPECT_FALSE(demon->objLazerBeam->activeSelf());
    EndureFor(2.0f);
    EXPECT_EQ(demon->m_Animator->currentState().name, "Idle");

    EnterPeaceful();
    const Ref<BossFSM> king = SummonBoss(ZombieKing);
    king->m_ThrowRock->SetRock({5.0f, 0.0f, 5.0f});
    king->ChageFSM(THROW);
    // The interruption only matters once the rock hangs on his hand, so the test waits until it
    // has been picked up.
    ASSERT_TRUE(Endure([&] { return king->m_ThrowRock->transform()->parent() == king->TrRockPos; }));
    king->OnFinishHit(1.0f, 0.0f);
    EndureFor(1.0f);
    // The rock must drop to the ground and not stay at the height of his hand.
    EXPECT_NEAR(king->m_ThrowRock->_position().y, 0.0f, 0.1f);
}

TEST_F(Bosses, ThornsCanKillAndStatesEnteredOnRequestEnd) {
    EquipBuff(eAISHABUFF::Thorn);
    EnterPeaceful();
    const Ref<BossFSM> boss = SummonBoss(GhoulBoss);
    for (const BOSS_STATE state : {BLOCK, LONGATTACK, JUMP}) {
        boss->ChageFSM(state);
        EXPECT_TRUE(Endure([&] { return boss->CurState == IDLE; }, 5.1f)) << EnumName(state);
    }
    boss->HP = 5.0f;
    aisha()->pathFinder->Warp(boss->Ahead(2.0f));
    // The blow is triggered by calling its animation event. The companion stands within reach, and
    // the thorns take the boss's last 5 HP within the same call.
    boss->OnAniEventCircleHit(0.0f);
    EXPECT_EQ(boss->CurState, DIE);
}

TEST_F(Bosses, TheScriptedKingThrowsSmashesAndRunsOff) {
    EnterPeaceful();
    Spawn("monsters/story/ZombieKing", {.position = Vector3(0.0f, 0.0f, 7.0f)});
    Step();
    const Ref<BossEventAniZombiKing> king = manager()->getZombiKing();
    king->SetState(BossEventAniZombiKing::EBossKingSTATE::THROWATTACK);
    // The predicate below adds up the hurts but always yields false, so the whole 11 seconds are
    // run and a fourth hit would be noticed.
    int hits = 0;
    (void)StepUntil([&] { return hits += Mend(), false; }, 11.0f);
    EXPECT_EQ(hits, 3);

    king->SetState(BossEventAniZombiKing::EBossKingSTATE::IDLE);
    king->AniPlayAttackDamage();
    // The fighter is too far away for this blow; the same call hurts him once he stands 2 in front
    // of the king.
    EXPECT_FALSE(StepUntil(Mend, 2.0f));
    Warp(king->_position() + king->transform()->forward() * 2.0f);
    king->AniPlayAttackDamage();
    EXPECT_TRUE(StepUntil(Mend, 2.0f));
    king->AniPlayAttack();
    // AniPlayAttack only shows the blow, so the fighter is unharmed although he still stands
    // within reach.
    EXPECT_FALSE(StepUntil(Mend, 2.0f));

    const Ref<Transform> way = scene::Create("Way")->transform();
    way->position({7.0f, 0.0f, -7.0f});
    king->SetRunAway(way);
    king->PlayMove();
    ASSERT_TRUE(StepUntil([&] { return !king->_activeSelf(); }));
    EXPECT_VECTOR_NEAR(king->_position(), way->position(), 1.1);
}

TEST_F(Bosses, TheFeedingBossEatsSpreadsPoisonAndOpensThePortal) {
    EnterPeaceful();
    // The scene overrides the references of the story boss with plain named children, so that the
    // outcome can be read from which of them are active.
    const Ref<SceneObject> scene = Build(R"(
extends: monsters/story/FeedingBoss
components:
  BossEventAni: {foods: [./Food], objPortal: ./Portal, posionPlane: .}
  PosionPlane: {objParticl: ./Warning, objPoisonPlane: [./First, ./Second, ./Third]}
children: [{name: Food}, {name: Portal, active: false}, {name: Warning},
           {name: First, active: false}, {name: Second, active: false}, {name: Third, active: false}])");
    const auto shown = [&](const char* name) { return scene->transform()->Find(name)->object()->activeSelf(); };
    for (int meal = 0; meal < 2; ++meal) {
        scene->GetComponent<BossEventAni>()->PlayAniFoodEat();
        StepSeconds(3.0f);
    }
    // Each meal opens one more pool of poison. After two meals the third is still closed, and it
    // opens together with the portal.
    EXPECT_TRUE(shown("Second"));
    EXPECT_FALSE(shown("Food") || shown("Third") || shown("Portal"));
    scene->GetComponent<BossEventAni>()->ActivePortal();
    EXPECT_TRUE(shown("Third") && shown("Portal"));
}

TEST_F(Bosses, TheFeedingBossRetchesAtTheFighterWhereverHeStandsAndOnlyNearHurtsHim) {
    struct Case {
        Vector3 fighter;  // from the lord, who faces north
        bool hurt;
    };
    // The three hits are between 2.5 and 2.83 away, two of them behind him, so he has to turn
    // first. The two misses are 6 and about 5.4 away.
    const Case cases[] = {{{0.0f, 0.0f, 2.5f}, true},
                          {{-2.5f, 0.0f, -1.0f}, true},
                          {{2.0f, 0.0f, -2.0f}, true},
                          {{0.0f, 0.0f, -6.0f}, false},
                          {{4.5f, 0.0f, 3.0f}, false}};
    for (const uint64_t seed : {1, 2, 3}) {
        for (const Case& row : cases) {
            SCOPED_TRACE(fmt::format("seed {}, fighter at {} {}", seed, row.fighter.x, row.fighter.z));
            RestartPeaceful(seed);
            const Ref<SceneObject> lord = Build(R"(
extends: monsters/story/FeedingBoss
components:
  BossEventAni: {foods: [./Food], objPortal: ./Portal, posionPlane: .}
  PosionPlane: {objParticl: ./Warning, objPoisonPlane: [./Pool]}
children: [{name: Food}, {name: Portal, active: false}, {name: Warning}, {name: Pool, active: false}])");
            apro()->pathFinder->Warp(lord->transform()->position() + row.fighter);
            Step();
            // HP is filled up just before the meal, so what is missing afterwards was lost to the
            // retching.
            UserData::HP(UserData::MaxHp());
            lord->GetComponent<BossEventAni>()->PlayAniFoodEat();
            StepSeconds(2.0f);
            const float lost = UserData::MaxHp() - UserData::HP();
            EXPECT_EQ(lost > 0.0f, row.hurt) << "lost " << lost;
        }
    }
}

}  // namespace

/*
 * Checks what single hits do to a monster: the damage left after defence and buffs, whom it turns
 * on, how reactions follow each other, and what is reset when it dies. Most tests summon a monster
 * in a peaceful arena, call a hit method directly and compare HP, state or position. The last ones
 * watch a crowd over a minute and lead the tutorial ghoul from its waiting state to its death.
 */
#include "monster_test_support.h"
#include "monsters/tutorial/tuto_monster_fsm.h"
#include "platform/render/mesh_renderer.h"

namespace {

using enum MonsterType;
using enum COMMON_STATE;

class MonsterHits : public MonsterTest {
protected:
    // The HP is compared right before and after the call, so this works only for damage that is
    // dealt at once, not for damage over time.
    static float Loss(Ref<Monster> monster, const std::function<void()>& hit) {
        const float before = monster->HP;
        hit();
        return before - monster->HP;
    }
};

TEST_F(MonsterHits, DefenceAndBuffsApplyOnlyToTheHitsThatKnowThem) {
    EquipBuff(eAISHABUFF::GiantAtk);
    EquipBuff(eAISHABUFF::CriMaxHp);
    EnterPeaceful();
    const Ref<CommonFSM> king = Summon(SkeltonKing);
    const float share = king->ResultDamage();
    // Without a clear defence the expectations below could not tell hits that respect it from the
    // one that ignores it.
    ASSERT_LT(share, 0.9f);

    const auto hit = [&] { king->OnHit(100.0f, false, 1); };
    // At full HP the blow of 100 becomes 125 and is critical. The second blow finds him no longer
    // at full HP, so only the 125 remains, and at half HP that bonus is gone too.
    EXPECT_EQ(Loss(king, hit), std::trunc(125.0f * UserData::CriticalPower() * share));
    EXPECT_EQ(Loss(king, hit), std::trunc(125.0f * share));
    king->HP = king->MaxHP() / 2.0f;
    EXPECT_EQ(Loss(king, hit), std::trunc(100.0f * share));
    EXPECT_EQ(Loss(king, [&] { king->OnFinishHit(100.0f, 0.0f); }), std::trunc(100.0f * share));
    // OnHitOne ignores defence and keeps the fraction: 10.5 costs exactly 10.5.
    EXPECT_EQ(Loss(king, [&] { king->OnHitOne(10.5f, 0); }), 10.5f);
}

TEST_F(MonsterHits, ItTurnsOnWhoeverHasHurtItMoreAndFlashes) {
    EnterPeaceful();
    const Ref<CommonFSM> zombie = Summon(Zombie);
    EXPECT_EQ(zombie->getAgroTarget(), apro()->_position());
    // A blow through OnHitOne counts for the companion and one through OnHit for the fighter.
    // After one of each, the fighter is the target again.
    zombie->OnHitOne(1.0f, 1);
    EXPECT_EQ(zombie->getAgroTarget(), aisha()->transform()->position());
    zombie->OnHit(1.0f, false, 1);
    EXPECT_EQ(zombie->getAgroTarget(), apro()->_position());

    const Ref<SkinnedMeshRenderer> body = zombie->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body->surface().overlay, Color::White());
    // The white flash is over within 0.15 seconds.
    StepSeconds(0.15f);
    EXPECT_EQ(body->surface().overlay, Color::Clear());
}

TEST_F(MonsterHits, ItsBlowsCostTheCompanionCurseGauge) {
    EnterPeaceful();
    // The small hit turns the zombie on the companion; otherwise it would go for the fighter.
    Summon(Zombie, {-5.0f, 0.0f, -5.0f})->OnHitOne(1.0f, 1);
    const float before = UserData::HpAisha();
    EXPECT_TRUE(Endure([&] { return UserData::HpAisha() < before; }, 120.0f));
}

TEST_F(MonsterHits, ASkillThatIsCutShortHurtsNobodyLater) {
    EnterPeaceful();
    const Ref<CommonFSM> butcher = Summon(ZombieMurderer, {0.0f, 0.0f, 1.2f});
    // Both interruptions are pointers to methods of Monster, so the same steps run for each of
    // them.
    for (const auto interrupt : {&Monster::OnFreeze, &Monster::OnFireColumn}) {
        butcher->HP = butcher->MaxHP();
        butcher->ChageFSM(SKILL);
        // Half a second in, the skill is under way but has not struck yet. A blow still pending
        // after the interruption would show up in Mend.
        StepSeconds(0.5f);
        (*butcher.*interrupt)();
        ASSERT_TRUE(StepUntil([&] { return butcher->CurState == IDLE; }));
        StepSeconds(0.45f);
        EXPECT_FALSE(Mend());
    }
}

TEST_F(MonsterHits, PoisonRunsOutAndBleedingDoesNot) {
    EnterPeaceful();
    // A tick takes a tenth of the HP that is left. Poison 2 ends after two ticks, leaving 0.9 *
    // 0.9 = 0.81, while bleeding goes on for all four ticks of the 45 seconds and leaves about
    // 0.656.
    for (const auto& [poison, bleeding, ticks] : {std::tuple{2, 0, 2}, {0, 1, 4}}) {
        const Ref<CommonFSM> zombie = Summon(Zombie);
        // The story event holds the zombie in READY, so nothing but the ticks changes its HP.
        zombie->SetStoryEvent(true);
        zombie->ChageFSM(READY);
        zombie->Poison = poison;
        zombie->Bleeding = bleeding;
        StepSeconds(45.0f);
        EXPECT_NEAR(zombie->HP, zombie->MaxHP() * std::pow(0.9f, ticks), 0.01f);
    }
}

TEST_F(MonsterHits, AGuardingGhoulBlocksFiveHitsALife) {
    EnterPeaceful();
    const Ref<CommonFSM> ghoul = Summon(GhoulDefault);
    for (int life = 0; life < 2; ++life) {
        ghoul->ChageFSM(GUARD);
        for (int hit = 0; hit < 6; ++hit) {
            // Hits 0 to 4 are blocked and cost nothing; the sixth, with index 5, is the first to
            // hurt.
            EXPECT_EQ(Loss(ghoul, [&] { ghoul->OnHit(10.0f, false, 0); }) > 0.0f, hit == 5);
        }
        // Refresh begins a new life and must restore the full number of blocks.
        ghoul->Refresh();
    }
}

TEST_F(MonsterHits, ItIsNotKnockedBackTwiceInARowAndElitesDoNotSlide) {
    EnterPeaceful();
    for (const auto& [type, slide] : {std::pair{Zombie, 1.25f}, {ZombieFatty, 0.0f}}) {
        // The two stand on opposite sides of the fighter, so that neither is in the way when the
        // other slides outwards.
        const Ref<CommonFSM> monster = Summon(type, {type == Zombie ? 4.0f : -4.0f, 0.0f, 0.0f});
        monster->OnHit(1.0f, false, 0);
        ASSERT_TRUE(Endure([&] { return monster->CurState == IDLE; }));
        monster->OnHit(1.0f, false, 0);
        // The second hit follows the first reaction directly and must leave the state alone.
        EXPECT_EQ(monster->CurState, IDLE);
        EndureFor(0.45f);
        // The zombie ends at 4 + 1.25 = 5.25, and the elite stays at 4.
        EXPECT_NEAR(std::abs(monster->_position().x), 4.0f + slide, 0.1f);
    }
}

TEST_F(MonsterHits, ALaunchThatTheComboHoldsEndsInAStunAndADeathEndsOnTheFloor) {
    EnterPeaceful();
    const Ref<CommonFSM> zombie = Summon(Zombie);
    zombie->OnHitAirBorn(1.0f, false, 0);
    EXPECT_THAT(manager()->listAirBornMonsters(), testing::SizeIs(1));
    // While this is set the zombie hangs in the air. After two seconds it is still at height 1,
    // and only clearing the flag lets it go on.
    zombie->IsYasuoAttack = true;
    StepSeconds(2.0f);
    EXPECT_NEAR(zombie->_position().y, 1.0f, 0.1f);
    zombie->IsYasuoAttack = false;
    Step(2);
    EXPECT_EQ(zombie->CurState, STURN);

    ASSERT_TRUE(Endure([&] { return zombie->CurState == IDLE; }));
    zombie->OnHitAirBorn(1.0f, false, 0);
    StepSeconds(0.5f);
    Kill(zombie);
    // A death in mid-air puts the body on the floor at once and takes it off the list of launched
    // monsters.
    EXPECT_NEAR(zombie->_position().y, 0.0f, 0.01f);
    EXPECT_THAT(manager()->listAirBornMonsters(), testing::IsEmpty());
}

TEST_F(MonsterHits, OneThatDiesFrozenAndHeldComesBackFree) {
    EnterPeaceful();
    const Ref<CommonFSM> zombie = Summon(Zombie);
    zombie->SetStoryEvent(true);
    // Freezing stops the animator and the story event holds the zombie, so it dies with both still
    // in force.
    zombie->OnFreeze();
    Kill(zombie);
    ASSERT_TRUE(StepUntil([&] { return !zombie->_activeSelf(); }));
    // The pool returns the same object. Its animator must run at normal speed, and it must leave
    // READY without being released.
    ASSERT_EQ(Summon(Zombie), zombie);
    EXPECT_EQ(zombie->m_Animator->speed(), 1.0f);
    EXPECT_TRUE(Endure([&] { return zombie->CurState == IDLE; }, 2.1f));
}

TEST_F(MonsterHits, StatesEnteredOnRequestLeadBackIntoTheFight) {
    EnterPeaceful();
    const Ref<CommonFSM> archer = Summon(SkeltonArcher);
    for (const auto& [state, next] :
         {std::pair{BLOCK, IDLE}, {COUNTER, RUNAWAY}, {RUNAWAY, IDLE}, {ROAR, IDLE}, {RECOVERY, READY}}) {
        // With the HP at 1, any healing by the state shows up; only ROAR and RECOVERY may heal.
        archer->HP = 1.0f;
        archer->ChageFSM(state);
        ASSERT_TRUE(Endure([&, state = state] { return archer->CurState != state; }, 4.0f));
        EXPECT_EQ(archer->CurState, next);
        EXPECT_EQ(archer->HP > 1.0f, state == ROAR || state == RECOVERY);
    }
}

TEST_F(MonsterHits, ACrowdKeepsApartAndStandsStillAtGameOver) {
    EnterPeaceful();
    std::vector<Ref<CommonFSM>> crowd;
    for (const MonsterType type : {Zombie, Zombie, GhoulDefault, GhoulFestering, DemonImp, DemonImp, DemonFatty}) {
        crowd.push_back(Summon(type));
    }
    // The crowd gets two seconds to spread out before overlaps are counted.
    EndureFor(2.0f);
    int frames = 0;
    int overlapping = 0;
    (void)Endure(
        [&] {
            // The predicate always yields false, so the count runs for the full 60 seconds.
            ++frames;
            for (size_t a = 0; a < crowd.size(); ++a) {
                for (size_t b = 0; b < a; ++b) {
                    const float room = crowd[a]->pathFinder->radius() + crowd[b]->pathFinder->radius();
                    // Two monsters overlap when they are closer than 60 percent of their summed
                    // radii. All 21 pairs are looked at in each frame.
                    overlapping += glm::distance(crowd[a]->_position(), crowd[b]->_position()) < 0.6f * room;
                }
            }
            return false;
        },
        60.0f);
    // Brief contact is allowed, but the overlaps of all pairs together must stay below one for
    // every twenty frames.
    EXPECT_LT(overlapping, frames / 20);

    InGameManager::Instance()->isGameOver = true;
    StepSeconds(5.0f);
    for (const Ref<CommonFSM>& monster : crowd) EXPECT_EQ(monster->CurState, IDLE);
}

TEST_F(MonsterHits, TheTutorialGhoulWaitsCirclesReportsAndStaysKillable) {
    using State = TUTOFSM_STATE;
    // The first round ends the launch with a finishing hit and the second with a groggy hit, since
    // only the former reports a fall.
    for (const bool isGroggy : {false, true}) {
        EnterPeaceful();
        const Ref<Transform> spot = scene::Create("Spot")->transform();
        spot->position({0.0f, 0.0f, 6.0f});
        manager()->CreateOpening(spot);
        StepSeconds(4.0f);
        const Ref<TutoMonsterFSM> ghoul = manager()->listMons().at(0).As<TutoMonsterFSM>();
        // Four seconds on, the ghoul still waits, as it stays in READY until the story event is
        // released.
        EXPECT_EQ(ghoul->CurState, State::READY);
        EXPECT_EQ(ghoul->HP, 200.0f);

        // Each event adds one letter, so the text shows their order as well as their number.
        std::string reports;
        ghoul->eventDamage = Unowned([&] { reports += 'h'; });
        ghoul->eventAirBorn = Unowned([&] { reports += 'a'; });
        ghoul->eventDown = Unowned([&] { reports += 'd'; });
        ghoul->eventDieCallback = Unowned([&](Ref<Monster>) { reports += 'x'; });
        ghoul->SetStoryEvent(false);
        ASSERT_TRUE(StepUntil([&] { return ghoul->CurState == State::GUARD; }));
        StepSeconds(10.0f);
        // The ghoul has circled on guard for ten seconds without hurting the fighter.
        EXPECT_FALSE(Mend());

        ghoul->OnHitAirBorn(40.0f, false, 0);
        ghoul->OnHitOne(1.0f, 1);
        // The launch is given time to end, so that the next hit finds the ghoul back on the
        // ground.
        StepSeconds(1.5f);
        isGroggy ? ghoul->OnGroggy() : ghoul->OnFinishHit(1.0f, 0.0f);
        StepSeconds(5.0f);
        // The launch adds the a, OnHitOne the h and the finishing hit the d; the groggy hit adds
        // nothing.
        EXPECT_EQ(reports, isGroggy ? "ah" : "ahd");

        apro()->StartUpdateRoutine();
        Fight();
        const auto followAndWait = [&] {
            // The squared distance of 6 is about 2.4 units. The fighter is put back before the
            // ghoul whenever it circles out of his reach.
            if (ghoul->DistanceApro() > 6.0f) Warp(ghoul->Ahead(1.5f));
            return !ghoul->_activeSelf();
        };
        ASSERT_TRUE(StepUntil(followAndWait, 60.0f));
        EXPECT_EQ(std::ranges::count(reports, 'x'), 1);
    }
}

}  // namespace

/*
 * Lets each ordinary monster fight, take hits, die and come back from its pool, then looks closer
 * at the moves of a few of them. The parameterised tests run once per row of kKinds, which states
 * how many attacks and which special states of that kind must hurt the fighter. Mend reports a
 * hurt and is asked in each step, so that the hurt can be credited to the state it came from.
 * Several tests set the seed themselves, because the monsters choose their moves at random.
 */
#include <set>

#include "foundation/profile/quest_data.h"
#include "heroes/effects/fx_aim.h"
#include "monster_test_support.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace {

using enum MonsterType;
using enum COMMON_STATE;

struct Kind {
    MonsterType type;
    // The number of different values that the animator's "Attacks" takes among the blows that
    // land; a new attack variant needs a higher number here.
    size_t attacks;
    // States other than ATTACK in which the monster must hurt the fighter as well.
    std::vector<COMMON_STATE> specials;
};

// GoogleTest finds this function through the type of its argument and prints the name of the
// monster in failure messages.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << EnumName(kind.type);
}

const Kind kKinds[] = {
    {Zombie, 3, {}},       {ZombieCommoner, 3, {}}, {ZombieMurderer, 1, {SKILL}}, {ZombieFatty, 3, {SKILL}},
    {GhoulDefault, 3, {}}, {GhoulScavenge, 3, {}},  {GhoulFestering, 1, {}},      {GhoulGroteseque, 3, {}},
    {SkeltonSward, 3, {}}, {SkeltonArcher, 1, {}},  {SkeltonMagic, 3, {}},        {SkeltonGrunt, 3, {SKILL}},
    {SkeltonKing, 1, {}},  {DemonImp, 3, {}},       {DemonBomb, 3, {}},           {DemonGrunt, 4, {}},
    {DemonFatty, 4, {}},
};

// A monster that stays longer than this in one state counts as stuck. Seconds of game time.
constexpr float kLongestState = 12.0f;

class EveryMonster : public MonsterTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryMonster, ReachesTheFighterAndHurtsHimWithEachOfItsMoves) {
    const Kind& kind = GetParam();
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        RestartPeaceful(seed);
        const Ref<CommonFSM> monster = Summon(kind.type, {3.0f, 0.0f, 7.0f});
        std::set<std::pair<COMMON_STATE, float>> hurtBy;
        COMMON_STATE state = monster->CurState;
        float since = Clock::time();
        float closest = 100.0f;
        const auto watch = [&] {
            if (Mend() && (state == ATTACK || state == SKILL)) {
                // Attacks are told apart by their variant. A skill has the fixed value 0, so it
                // counts once however often it hits.
                hurtBy.emplace(state, state == ATTACK ? monster->m_Animator->GetFloat("Attacks") : 0.0f);
            }
            if (state != monster->CurState) {
                // Now and then he gives ground, which is what some moves wait for.
                if (monster->CurState == IDLE && Random().Range(0, 4) == 0) {
                    // The fighter goes to the far side of the arena's centre, 4 away from it,
                    // which opens a gap to the monster.
                    Warp(math::Normalized(-monster->_position()) * 4.0f);
                }
                state = monster->CurState;
                since = Clock::time();
            }
            // The distance counts only after 0.4 seconds of idling, when a lunge or a warp no
            // longer distorts it.
            if (state == IDLE && Clock::time() > since + 0.4f) closest = std::min(closest, monster->DistanceApro());
            // The wait ends on success and also when the monster is stuck, so the check of the
            // time after the loop is needed to tell them apart.
            return hurtBy.size() == kind.attacks + kind.specials.size() || Clock::time() > since + kLongestState;
        };
        EXPECT_TRUE(StepUntil(watch, 600.0f)) << testing::PrintToString(hurtBy);
        EXPECT_LE(Clock::time(), since + kLongestState) << "stuck in " << EnumName(state);
        // DistanceApro is squared, hence the root. The bodies may overlap by a fifth of their
        // summed radii but no more.
        EXPECT_GT(std::sqrt(closest), 0.8f * (monster->pathFinder->radius() + apro()->pathFinder->radius()));
    }
}

TEST_P(EveryMonster, RecoversFromEveryKindOfHit) {
    EnterPeaceful();
    const Ref<CommonFSM> monster = Summon(GetParam().type);
    // The inner assignment fills the HP and its value becomes the maximum too, so no hit in the
    // table can kill.
    monster->MaxHP(monster->HP = 100000.0f);
    // The same monster takes the hits one after another, so each reaction has to end cleanly
    // before the next. A time of 0 means that the length of the reaction is not checked.
    const struct {
        std::function<void()> hit;
        COMMON_STATE reaction;
        float seconds;
    } cases[] = {
        {[&] { monster->OnHit(1.0f, false, 0); }, KNOCKBACK, 1.25f},
        {[&] { monster->OnFinishHit(1.0f, 0.0f); }, STURN, 3.5f},
        {[&] { monster->OnHitAirBorn(1.0f, false, 0); }, AIRBORN, 1.25f},
        {[&] { monster->OnGroggy(); }, GROGGY, 2.0f},
        {[&] { monster->OnFreeze(); }, FREZZING, 3.2f},
        {[&] { monster->OnFireColumn(); }, FIRECOLUMN, 1.55f},
        {[&] { monster->OnKnockDown(); }, GetParam().type == SkeltonGrunt ? KNOCKBACK : STURN, 0.0f},
    };
    for (const auto& [hit, reaction, seconds] : cases) {
        SCOPED_TRACE(EnumName(reaction));
        hit();
        ASSERT_EQ(monster->CurState, reaction);
        const float start = Clock::time();
        ASSERT_TRUE(Endure([&] { return monster->CurState == IDLE; }));
        if (seconds > 0.0f) EXPECT_NEAR(Clock::time() - start, seconds, 0.1f);
        // The state is back to idle before the animation has finished blending, so the check of
        // the animator waits a little.
        EndureFor(0.45f);
        EXPECT_EQ(monster->m_Animator->currentState().name, "Idle");
        // Whatever a reaction switches off, it has to switch on again; otherwise the monster could
        // no longer be hit or walk.
        EXPECT_TRUE(monster->boxCollider->enabled() && monster->pathFinder->enabled());
    }
}

TEST_P(EveryMonster, DiesOnceToTheHeroesAndFightsAgainFromItsPool) {
    EnterPeaceful();
    const Ref<CommonFSM> monster = Summon(GetParam().type);
    int battlesEnded = 0;
    manager()->eventBattleEnd = Unowned([&] { ++battlesEnded; });
    // Little HP keeps the fight against the heroes short.
    monster->HP = 45.0f;
    apro()->StartUpdateRoutine();
    // The comma refills the fighter before each look at the monster, so he cannot fall first.
    ASSERT_TRUE(StepUntil([&] { return UserData::HP(UserData::MaxHp()), monster->IsDead(); }, 90.0f));
    apro()->StopUpdateRoutine();
    // Blows that come too late change nothing.
    monster->OnFinishHit(5.0f, 0.0f);
    monster->OnHitAirBorn(5.0f, false, 0);
    monster->OnFreeze();
    // A late end of a skill animation must not wake the dead monster either.
    monster->OnAniSkillEnd();
    EndureFor(4.0f);
    EXPECT_FALSE(monster->_activeSelf());
    EXPECT_EQ(battlesEnded, 1);
    // Elites and ordinary monsters are counted apart, and a single death counts as one.
    EXPECT_EQ(monster->IsElite() ? QuestData::EliteCount : QuestData::MonsterCount, 1);
    EXPECT_EQ(InGameManager::Instance()->MonsterKill, 1);

    // The pool hands out the very same object, so the checks below are about what its first life
    // might have left: lost HP, a wrong state or animation, or a coloured overlay.
    ASSERT_EQ(Summon(GetParam().type, {5.0f, 0.0f, 5.0f}), monster);
    Warp(math::kZero);
    EndureFor(1.0f);
    EXPECT_EQ(monster->CurState, READY);
    EXPECT_EQ(monster->HP, monster->MaxHP());
    EXPECT_EQ(monster->m_Animator->currentState().name, "spawn");
    EXPECT_VECTOR_NEAR(math::Flat(monster->_position()), Vector3(5.0f, 0.0f, 5.0f), 0.1);
    EXPECT_EQ(monster->GetComponent<SkinnedMeshRenderer>()->surface().overlay, Color::Clear());
    EXPECT_TRUE(StepUntil(Mend, 90.0f));
}

// He chooses it too seldom to wait for.
TEST_F(MonsterTest, TheChampionsSlamHitsWhereItsMarkerLies) {
    EnterPeaceful();
    const Ref<CommonFSM> champion = Summon(SkeltonGrunt);
    std::set<float> variants;
    for (int round = 0; round < 16; ++round) {
        // Even rounds start far away at 7.5 and odd rounds close at 1.5, so that each variant gets
        // a distance at which it can hit.
        const bool isFar = round % 2 == 0;
        champion->pathFinder->Warp({0.0f, 0.0f, isFar ? 7.5f : 1.5f});
        Warp(math::kZero);
        champion->ChageFSM(SLAM);
        const float variant = champion->m_Animator->GetFloat("Attacks");
        // The marker is worked out before he moves, since Ahead depends on where he stands.
        // Variant 0 strikes 5.5 in front of him, the other one around himself.
        const Vector3 marker = champion->Ahead(variant == 0.0f ? 5.5f : 0.0f);
        ASSERT_TRUE(StepUntil([&] { return champion->CurState == IDLE; }));
        const bool wasHurt = Mend();
        // His leap shoves a fighter who stands in its way along.
        EXPECT_EQ(wasHurt, glm::distance(marker, apro()->_position()) < 2.83f) << "round " << round;
        if (wasHurt) variants.insert(variant);
    }
    // Both variants must have hurt at least once; otherwise the comparison above could pass on
    // misses alone.
    EXPECT_THAT(variants, testing::SizeIs(2));
}

// The two ghouls that leap forward warn of a round marker stretched along their heading.
TEST_F(MonsterTest, ThePouncingGhoulsMarkAnOvalAhead) {
    // Gives the size of the circle on show, or nothing while there is none, so the test can wait
    // for it to appear.
    const auto shownCircle = [] {
        for (const Ref<FxAim>& aim : scene::FindComponents<FxAim>()) {
            if (aim->object()->activeSelf() && aim->object()->name() == "AimCircleCustom")
                return std::optional(aim->GetComponent<ParticleSystem>()->size3);
        }
        return std::optional<Vector3>();
    };
    for (const auto& [type, across] : {std::pair{GhoulGroteseque, 2.5f}, {GhoulFestering, 1.5f}}) {
        RestartPeaceful(7);
        const Ref<CommonFSM> ghoul = Summon(type, {0.0f, 0.0f, 1.5f});
        ghoul->ChageFSM(ATTACK);
        ASSERT_TRUE(StepUntil([&] { return shownCircle().has_value(); }, 3.0f)) << EnumName(type);
        // Only the width differs between the two ghouls; the length is 3.5 for both.
        EXPECT_VECTOR_NEAR(*shownCircle(), Vector3(across, 3.5f, 3.5f), 1e-6) << EnumName(type);
    }
}

TEST_F(MonsterTest, TheFesteringGhoulChasesAtThePaceOfItsLastWalk) {
    EnterPeaceful();
    const Ref<CommonFSM> ghoul = Summon(GhoulFestering, {0.0f, 0.0f, 5.0f});
    ghoul->pathFinder->speed(2.0f);
    ghoul->ChageFSM(ATTACK);
    const Vector3 start = ghoul->_position();
    StepSeconds(0.5f);
    // The attack must keep the speed it finds. At 2 per second half a second covers 1.0, and the
    // limit of 1.05 leaves no room for a faster chase.
    EXPECT_EQ(ghoul->pathFinder->speed(), 2.0f);
    EXPECT_LT(glm::distance(start, ghoul->_position()), 1.05f);
}

// A blow begun from as far as a monster decides to strike lands on a fighter who stands still, also when another blow
// has thrown him aside during its wind-up: the monster walks up to within the reach of the blow it chose, and keeps
// its aim on him until just before the strike.
TEST_F(MonsterTest, AMonsterStrikesFromWithinTheReachOfItsBlow) {
    for (const MonsterType type : {Zombie, ZombieCommoner, GhoulDefault, GhoulScavenge, SkeltonSward, DemonGrunt}) {
        for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(fmt::format("{} seed {}", EnumName(type), seed));
            RestartPeaceful(seed);
            // The start at 3.9 makes the monster decide to strike from far off, so it has to walk
            // up first.
            const Ref<CommonFSM> monster = Summon(type, {0.0f, 0.0f, 3.9f});
            monster->ChageFSM(ATTACK);
            // The flag shows that the walk is over and the blow has begun; its variant is read
            // here for the message.
            ASSERT_TRUE(Endure([&] { return monster->m_Animator->GetBool("bAttack"); }, 4.0f));
            const float variant = monster->m_Animator->GetFloat("Attacks");
            EndureFor(0.3f);
            // The fighter is moved aside 0.3 seconds into the wind-up, while the monster must
            // still be following him.
            Warp({0.6f, 0.0f, 0.0f});
            bool isHurt = false;
            // Mend is called before the old value is looked at, so it runs in each step and a
            // hurt, once seen, is kept until the attack ends.
            ASSERT_TRUE(StepUntil([&] { return (isHurt = Mend() || isHurt), monster->CurState != ATTACK; }, 8.0f));
            EXPECT_TRUE(isHurt) << "variant " << variant << ", struck from "
                                << glm::distance(monster->_position(), apro()->_position());
        }
    }
}

// The name of the monster becomes part of the test name, so a single kind can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Monsters, EveryMonster, testing::ValuesIn(kKinds),
                         [](const auto& test) { return std::string(EnumName(test.param.type)); });

}  // namespace

/*
 * Plays short battles in the arena and checks how Aisha follows the fighter, holds his hand,
 * shoots, casts and takes hits. For exact damage, a test waits until the HP of a dummy drops and
 * divides the loss by the expected strike, which must give a whole number. Items, buffs and skills
 * live in the static UserData and are set before the arena is entered, while her critical value
 * and the dummy's armour are set after.
 */
#include "foundation/table/data_table_helper.h"
#include "heroes/armour.h"
#include "monsters/common/common_fsm.h"
#include "platform/audio/mixer.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "support/arena_test.h"

namespace {

using State = AishaFSM::StateType;
constexpr uint32_t kBow = 46;

class AishaTest : public ArenaTest {
protected:
    /// A battle that the fighter keeps out of.
    static Ref<Monster> EnterWithTarget() {
        Enter();
        // With his routine stopped, a loss of the dummy's HP can only come from her.
        apro()->StopUpdateRoutine();
        const Ref<Monster> dummy = SpawnDummy({-2.0f, 0.0f, 5.0f});
        Fight();
        return dummy;
    }
    static float Apart() { return glm::distance(apro()->_position(), aisha()->_position()); }
    static bool HoldHands() { return InGameManager::Instance()->curHandState == CommonDefine::HandState::HandHold; }
};

TEST_F(AishaTest, SheCatchesUpAndGivesHerHandOnlyFromNear) {
    Enter();
    Warp({7.0f, 0.0f, 7.0f});
    EXPECT_EQ(aisha()->TrackingHold(), 0.0f);
    EXPECT_TRUE(StepUntil([] { return Apart() < 2.3f && aisha()->Curstate == State::eIDLE; }));
    // The call is a toggle: near him the first takes his hand and the next lets it go, while from
    // afar it returned 0.
    aisha()->TrackingHold();
    EXPECT_TRUE(HoldHands());
    aisha()->TrackingHold();
    EXPECT_FALSE(HoldHands());
}

TEST_F(AishaTest, HandInHandSheWalksBesideHimAndNeverInFrontOfHim) {
    Enter();
    ASSERT_TRUE(StepUntil([] { return Apart() < 2.3f && aisha()->Curstate == State::eIDLE; }));
    aisha()->TrackingHold();
    ASSERT_TRUE(HoldHands());
    // Measured sideways on the screen, because two bodies apart in the world can still cover each
    // other when seen from the camera.
    const auto across = [] {
        const Ref<Camera> camera = Camera::Main();
        return std::abs(camera->WorldToScreenPoint(aisha()->_position()).x -
                        camera->WorldToScreenPoint(apro()->_position()).x);
    };
    // Up the screen, away from the camera, then to the right and back down.
    for (const Vector2& way : {Vector2(0, 150), Vector2(150, 0), Vector2(0, -150)}) {
        // The drag from the first touch gives the direction: 150 pixels up, right or down, held
        // for two seconds.
        input::Press({540, 900});
        Step();
        input::Move(Vector2(540, 900) + way);
        StepSeconds(2.0f);
        // On his heels she stood in line with him, over him from the camera: a body is about 50 pixels wide here.
        EXPECT_GT(across(), 80.0f) << "walking " << way.x << ", " << way.y;
        input::Release();
        StepSeconds(1.5f);
        EXPECT_GT(across(), 80.0f) << "standing after " << way.x << ", " << way.y;
        EXPECT_TRUE(HoldHands());
    }
}

TEST_F(AishaTest, SheShootsOnlyOnceSheOwnsTheBow) {
    Ref<Monster> dummy = EnterWithTarget();
    StepSeconds(5.0f);
    EXPECT_EQ(dummy->HP, dummy->MaxHP());

    UserData::AddGoodItem(kBow, 1);
    dummy = EnterWithTarget();
    EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 5.0f));
}

TEST_F(AishaTest, EachElementIsCastAndStrikesWithItsArrows) {
    UserData::AddGoodItem(kBow, 1);
    // None heeds defence: the storm's darts take a tenth of his attack each, the lightning its own 4 and her magic,
    // ice and fire her shot.
    const auto shot = [] { return UserData::s_AishaDamage; };
    const std::pair<eAISHABUFF, float (*)()> cases[] = {
        {eAISHABUFF::MAGIC_STORM, [] { return UserData::AttackDamage() * 0.1f; }},
        {eAISHABUFF::MAGIC_LIGHTING, [] { return 4 + UserData::s_AishaSkillDamage; }},
        {eAISHABUFF::MAGIC_ICEMISSILE, shot},
        {eAISHABUFF::MAGIC_FIREMISSILE, shot}};
    for (const auto& [buff, strike] : cases) {
        SCOPED_TRACE(EnumName(buff));
        EquipBuff(buff);
        const Ref<Monster> dummy = EnterWithTarget();
        // Rules out critical hits, which would upset the whole multiples checked below.
        UserData::s_AishaCritical = -1;
        // A strike that heeded this defence would do half its damage, as 1000 / (1000 + 1000) is
        // 0.5, and would not reach 0.99.
        Armour(dummy, 1000);
        aisha()->ChangeState(State::eMAGICCASTING);
        ASSERT_TRUE(StepUntil([] { return aisha()->Curstate != State::eMAGICCASTING; }));
        const float before = dummy->HP;
        ASSERT_TRUE(StepUntil([&] { return dummy->HP < before; }, 5.0f));
        const float strikes = (before - dummy->HP) / strike();
        EXPECT_GE(strikes, 0.99f);
        // Several arrows may land on one frame: three make 3.0, whereas a strike of the wrong size
        // leaves a fraction.
        EXPECT_NEAR(strikes, std::round(strikes), 0.01f);
        if (buff == eAISHABUFF::MAGIC_ICEMISSILE) {
            EXPECT_EQ(static_cast<CommonFSM&>(*dummy).CurState, CommonFSM::COMMON_STATE::FREZZING);
        }
        // Taken off again, or the next case would enter with two elements.
        UserData::EquipAishaBuff(static_cast<uint32_t>(buff), false);
    }
}

// A cast arms the next three shots of the plain clip with her element; the other clip's shot always has it and
// spends none of them.
TEST_F(AishaTest, ACastArmsExactlyTheNextThreeShots) {
    EquipBuff(eAISHABUFF::MAGIC_FIREMISSILE);
    Enter();
    // Her own routines could fire arrows between the counts; from here only the test's calls do.
    aisha()->StopAllRoutines();
    const auto flying = [](std::string_view kind) {
        return std::ranges::count_if(scene::FindComponents<Transform>(), [kind](Ref<Transform> each) {
            return each->object()->activeSelf() && each->object()->name() == kind;
        });
    };
    // Compares the counts before and after one event. F needs exactly one new fire arrow and no
    // plain one, p the reverse, and anything else shows as a question mark.
    const auto shot = [&](void (AishaFSM::*event)()) {
        const auto plain = flying("Fx_AishaArrow");
        const auto fire = flying("Fx_AishaArrowFire");
        (*aisha().get().*event)();
        if (flying("Fx_AishaArrowFire") == fire + 1 && flying("Fx_AishaArrow") == plain) return 'F';
        if (flying("Fx_AishaArrow") == plain + 1 && flying("Fx_AishaArrowFire") == fire) return 'p';
        return '?';
    };
    std::string shots;
    shots += shot(&AishaFSM::OnAniAttack);
    // Arms three shots. Two are spent at once, the critical clip fires without spending, the next
    // plain shot takes the third and the one after is bare; with the first shot that reads p, FF,
    // F, Fp, F.
    aisha()->OnAniMagicFire();
    for (int i = 0; i < 2; ++i) shots += shot(&AishaFSM::OnAniAttack);
    shots += shot(&AishaFSM::OnAniAttackCritical);
    for (int i = 0; i < 2; ++i) shots += shot(&AishaFSM::OnAniAttack);
    shots += shot(&AishaFSM::OnAniAttackCritical);
    EXPECT_EQ(shots, "pFFFFpF");
}

TEST_F(AishaTest, EachSpecialAttackStrikesWithItsShareAndEnds) {
    UserData::AddGoodItem(kBow, 1);
    // A strike of the arrows is her shot times the skill's share, and heeds no defence; a meteor's is her magic and
    // its own 4, less defence.
    const auto share = [] { return UserData::s_AishaDamage * 1.5f; };
    // Armour of 1000 halves the strike and the fraction is cut: with 7 magic, (7 + 4) * 0.5 is 5.5
    // and counts as 5.
    const auto meteor = [] { return std::trunc((UserData::s_AishaSkillDamage + 4) * 0.5f); };
    const std::pair<uint32_t, float (*)()> cases[] = {{4, share}, {5, share}, {9, share}, {10, meteor}};
    for (const auto& [row, strike] : cases) {
        SCOPED_TRACE(DataTableHelper::GetSpecialSkill(row).Name);
        // Drops the skill of the previous case, so that she has one special attack to choose.
        UserData::ClearData();
        UserData::AddSpecialSkillAisha(DataTableHelper::GetSpecialSkill(row));
        UserData::s_listSpecialSkillAisha.back()->Damage = 150;
        const Ref<Monster> dummy = EnterWithTarget();
        UserData::s_AishaCritical = -1;
        Armour(dummy, 1000);
        // She starts the attack by herself, hence the long wait.
        ASSERT_TRUE(StepUntil([] { return aisha()->Curstate == State::eSPECIAL; }, 120.0f));
        const float before = dummy->HP;
        ASSERT_TRUE(StepUntil([&] { return dummy->HP < before; }, 3.0f));
        // Several may land on one frame.
        const float strikes = (before - dummy->HP) / strike();
        EXPECT_GE(strikes, 0.99f);
        EXPECT_NEAR(strikes, std::round(strikes), 0.01f);
        EXPECT_TRUE(StepUntil([] { return aisha()->Curstate != State::eSPECIAL; }));
    }
}

TEST_F(AishaTest, HitsOnHerBringOneCurseARun) {
    Enter();
    UserData::HpAisha(UserData::MaxHpAisha());
    aisha()->OnHit(apro()->transform());
    EXPECT_FLOAT_EQ(UserData::HpAisha(), UserData::MaxHpAisha() - 10.0f);
    EXPECT_TRUE(UserData::GetDicCurse().empty());
    // A hundred more hits empty the gauge; one curse must come of them, not one per hit.
    for (int hit = 0; hit < 100; ++hit) aisha()->OnHit(apro()->transform());
    EXPECT_EQ(UserData::GetDicCurse().size(), 1u);
    EXPECT_TRUE(UserData::IsRecoveryAishaHp());

    // Once the gauge is empty a hit still hurts her, but drains nothing.
    const float emptied = UserData::HpAisha();
    const int cries = audio::mixer().TimesPlayed("Girl_Hit");
    // Put in another state first, so that ending in eIDLE is the work of the hit.
    aisha()->ChangeState(State::eATTACKSERCH);
    aisha()->OnHit(apro()->transform());
    EXPECT_EQ(UserData::HpAisha(), emptied);
    EXPECT_EQ(audio::mixer().TimesPlayed("Girl_Hit"), cries + 1);
    EXPECT_EQ(aisha()->Curstate, State::eIDLE);
}

TEST_F(AishaTest, WardsLessenTheDrainAndAHitMakesHerDropTheRune) {
    UserData::SetPassive(ePassive::CurseDown, 10);
    GrantPassive(eItemPassive::CURSE_DOWN);
    const float percent =
        UserData::GetItemSkillPassive(eItemPassive::CURSE_DOWN) + UserData::GetPassive(ePassive::CurseDown);
    // More than 10 shows that the item's passive adds to the other one. If it gave 5, the hit
    // would drain 10 * (1 - 15 / 100), or 8.5.
    ASSERT_GT(percent, 10);
    Enter();
    UserData::HpAisha(UserData::MaxHpAisha());
    aisha()->SetRuneDrop(1);
    aisha()->ChangeState(State::eDROP);
    ASSERT_TRUE(StepUntil([] { return aisha()->IsDrop(); }, 1));
    aisha()->OnHit(apro()->transform());
    EXPECT_FLOAT_EQ(UserData::HpAisha(), UserData::MaxHpAisha() - 10 * (1 - percent / 100));
    EXPECT_FALSE(aisha()->IsDrop());
    EXPECT_EQ(aisha()->GetDropRune(), AishaFSM::STATE_DROP_RUNE::eNONE);
}

TEST_F(AishaTest, AScriptedWalkArrivesWhileHerOwnRoutineRuns) {
    Enter();
    aisha()->isEventMove(true);
    const Ref<Transform> mark = scene::Create("Mark")->transform();
    mark->position({6.0f, 0.0f, 5.0f});
    // StoryMove is called again each frame until it returns true on arrival; her own routine keeps
    // running and must not pull her back.
    EXPECT_TRUE(StepUntil([&] { return aisha()->StoryMove(mark, 3.0f); }));
    EXPECT_LT(glm::distance(aisha()->_position(), mark->position()), 1.5f);
}

TEST_F(AishaTest, AHandTakenDuringAScriptedWalkIsLetGoWhenSheArrives) {
    Enter();
    // He stays put, so the mark 1.5 to his side keeps her near enough to take his hand.
    apro()->StopUpdateRoutine();
    const Ref<Transform> mark = scene::Create("Mark")->transform();
    mark->position(apro()->_position() + Vector3(1.5f, 0.0f, 0.0f));
    // The walk must still be under way here, or the hand would be taken after it had ended.
    ASSERT_FALSE(aisha()->StoryMove(mark, 2.0f));
    aisha()->TrackingHold();
    ASSERT_TRUE(HoldHands());
    EXPECT_TRUE(StepUntil([&] { return aisha()->StoryMove(mark, 2.0f); }));
    EXPECT_FALSE(HoldHands());
    // Once the scene lets her go, she comes after him by herself.
    aisha()->isEventMove(false);
    Warp({-6.0f, 0.0f, -6.0f});
    EXPECT_TRUE(StepUntil([] { return Apart() < 3.0f; }));
}

}  // namespace

#include "foundation/table/data_table_helper.h"
#include "platform/navigation/nav_agent.h"
#include "support/arena_test.h"

namespace {

using State = AishaFSM::StateType;
constexpr uint32_t kBow = 46;

class AishaTest : public ArenaTest {
protected:
    /// A battle that the fighter keeps out of.
    static Ref<Monster> EnterWithTarget() {
        Enter();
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
    aisha()->TrackingHold();
    EXPECT_TRUE(HoldHands());
    aisha()->TrackingHold();
    EXPECT_FALSE(HoldHands());
}

TEST_F(AishaTest, SheShootsOnlyOnceSheOwnsTheBow) {
    Ref<Monster> dummy = EnterWithTarget();
    StepSeconds(5.0f);
    EXPECT_EQ(dummy->HP, dummy->MaxHP());

    UserData::AddGoodItem(kBow, 1);
    dummy = EnterWithTarget();
    EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 5.0f));
}

TEST_F(AishaTest, EachElementIsCastAndHurts) {
    UserData::AddGoodItem(kBow, 1);
    for (const eAISHABUFF buff : {eAISHABUFF::MAGIC_STORM, eAISHABUFF::MAGIC_LIGHTING, eAISHABUFF::MAGIC_ICEMISSILE,
                                  eAISHABUFF::MAGIC_FIREMISSILE}) {
        SCOPED_TRACE(EnumName(buff));
        EquipBuff(buff);
        const Ref<Monster> dummy = EnterWithTarget();
        aisha()->ChangeState(State::eMAGICCASTING);
        ASSERT_TRUE(StepUntil([] { return aisha()->Curstate != State::eMAGICCASTING; }));
        EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 5.0f));
        UserData::EquipAishaBuff(static_cast<uint32_t>(buff), false);
    }
}

TEST_F(AishaTest, EachSpecialAttackHurtsAndEnds) {
    UserData::AddGoodItem(kBow, 1);
    for (const uint32_t row : {4u, 5u, 9u, 10u}) {
        SCOPED_TRACE(DataTableHelper::GetSpecialSkill(row).Name);
        UserData::ClearData();
        UserData::AddSpecialSkillAisha(DataTableHelper::GetSpecialSkill(row));
        const Ref<Monster> dummy = EnterWithTarget();
        ASSERT_TRUE(StepUntil([] { return aisha()->Curstate == State::eSPECIAL; }, 120.0f));
        const float before = dummy->HP;
        ASSERT_TRUE(StepUntil([] { return aisha()->Curstate != State::eSPECIAL; }));
        Fight(false);
        aisha()->StopAllRoutines();
        StepSeconds(3.0f);
        EXPECT_LT(dummy->HP, before);
    }
}

TEST_F(AishaTest, HitsOnHerBringOneCurseARun) {
    Enter();
    UserData::HpAisha(UserData::MaxHpAisha());
    aisha()->OnHit(apro()->transform());
    EXPECT_FLOAT_EQ(UserData::HpAisha(), UserData::MaxHpAisha() - 10.0f);
    EXPECT_TRUE(UserData::GetDicCurse().empty());
    for (int hit = 0; hit < 100; ++hit) aisha()->OnHit(apro()->transform());
    EXPECT_EQ(UserData::GetDicCurse().size(), 1u);
    EXPECT_TRUE(UserData::IsRecoveryAishaHp());
}

TEST_F(AishaTest, AScriptedWalkArrivesWhileHerOwnRoutineRuns) {
    Enter();
    aisha()->isEventMove(true);
    const Ref<Transform> mark = scene::Create("Mark")->transform();
    mark->position({6.0f, 0.0f, 5.0f});
    EXPECT_TRUE(StepUntil([&] { return aisha()->StoryMove(mark, 3.0f); }));
    EXPECT_LT(glm::distance(aisha()->_position(), mark->position()), 1.5f);
}

TEST_F(AishaTest, AHandTakenDuringAScriptedWalkIsLetGoWhenSheArrives) {
    Enter();
    apro()->StopUpdateRoutine();
    const Ref<Transform> mark = scene::Create("Mark")->transform();
    mark->position(apro()->_position() + Vector3(1.5f, 0.0f, 0.0f));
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

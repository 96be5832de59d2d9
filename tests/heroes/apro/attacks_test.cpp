#include "heroes/apro/apro_test.h"
#include "platform/render/camera.h"

namespace {

using AproAttacks = AproTest;

TEST_F(AproAttacks, EachWeaponClassHasAComboAndAFinisher) {
    const struct {
        uint32_t weapon;
        std::vector<float> combo;
    } cases[] = {{1, {1, 1, 2}}, {9, {1, 1, 2}}, {17, {1, 1, 1, 2}}, {2, {1, 1, 2}}, {19, {1, 1, 1, 1, 2}}};
    for (const auto& [weapon, combo] : cases) {
        SCOPED_TRACE(weapon);
        Wear(weapon);
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy();
        Fight();
        EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 0.25f)) << "the first blow is late";
        dummy->HP = dummy->MaxHP();
        const auto comboEnds = [] {
            return Plays("AttackLast") && apro()->m_Animator->currentState().normalizedTime > 0.6f;
        };
        ExpectBlows(LossesUntil(dummy, comboEnds), dummy, {combo.begin() + 1, combo.end()});

        apro()->m_IsFinishAttack = true;
        ASSERT_TRUE(StepUntil([] { return Is(State::FINISH); }));
        const std::vector<float> losses = LossesUntil(dummy, IsFree);
        ASSERT_EQ(losses.size(), 1u);
        EXPECT_THAT(losses[0],
                    testing::AllOf(testing::Ge(Blow(dummy, 3) - 1), testing::Le(3 * UserData::AttackDamage())));
        EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView(), 60.0f);
    }
}

TEST_F(AproAttacks, ASwingStrikesTheTargetFullyAndBystandersInFrontByHalf) {
    EnterCalm();
    const Ref<Monster> target = SpawnDummy({0, 0, 2});
    const Ref<Monster> beside = SpawnDummy({1.3f, 0, 0.6f});
    const Ref<Monster> behind = SpawnDummy({-0.3f, 0, -1});
    apro()->StopUpdateRoutine();
    apro()->FindVisibleTargets();
    EXPECT_EQ(apro()->m_MonTarget, target) << "what is ahead comes before what is near";

    apro()->OnAniEventHitSmall(0);
    EXPECT_EQ(beside->HP, beside->MaxHP());
    target->HP = target->MaxHP();
    apro()->OnAniEventHit(0);
    EXPECT_NEAR(target->MaxHP() - target->HP, Blow(target, 1), 1);
    EXPECT_NEAR(beside->MaxHP() - beside->HP, Blow(beside, 0.5f), 1);
    EXPECT_EQ(behind->HP, behind->MaxHP());

    apro()->transform()->eulerAngles({0, -80, 0});
    apro()->FindVisibleTargets();
    EXPECT_EQ(apro()->m_MonTarget, behind) << "with nobody ahead, the nearest";
}

TEST_F(AproAttacks, AWeaponWithoutAPassiveStillStrikes) {
    EnterCalm();
    UserData::GetWeapon()->ItemPassive = 0;
    const Ref<Monster> dummy = SpawnDummy();
    Fight();
    EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 1));
}

TEST_F(AproAttacks, AStunLeadsToAFinisherOnlyAfterHalfAMinute) {
    EnterCalm();
    UserData::s_StunValue = 100;
    SpawnDummy();
    Fight();
    ASSERT_TRUE(StepUntil([] { return Is(State::FINISH); }, 60));
    EXPECT_NEAR(Clock::time(), 30.6f, 0.6f);
}

TEST_F(AproAttacks, EachActiveSkillHurtsAndHandsHimBack) {
    const std::pair<eSKILLACTIVE, std::vector<float>> cases[] = {
        {eSKILLACTIVE::SMASH, {2}},       {eSKILLACTIVE::CANNONFIRE, {2}},  {eSKILLACTIVE::FIRESHARD, {}},
        {eSKILLACTIVE::GROUNDSMASH, {2}}, {eSKILLACTIVE::WHIRL, {1, 1, 2}}, {eSKILLACTIVE::LIGHTBLAST, {2}}};
    for (const auto& [skill, blows] : cases) {
        SCOPED_TRACE(EnumName(skill));
        UserData::EquipActiveSkill(static_cast<int>(skill));
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy({0, 0, 2});
        apro()->m_MonTarget = dummy;
        apro()->ActiveSkill();
        const std::vector<float> losses = LossesUntil(dummy, IsFree);
        if (blows.empty()) {
            EXPECT_FALSE(losses.empty()) << "its effect does the damage";
        } else {
            ExpectBlows(losses, dummy, blows);
        }
    }
}

TEST_F(AproAttacks, EachSpecialSkillStrikesWithItsOwnShare) {
    const size_t sphereHits[] = {3, 2, 2, 5, 3, 3, 5, 1};
    for (const SpecialSkillEntity& row : DataTableHelper::GetSpecialSkillList()) {
        if (row.eCharacter != eSkin::Apro) continue;
        SCOPED_TRACE(row.Name);
        UserData::ClearData();
        UserData::AddSpecialSkillApro(row);
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy();
        while (!Is(State::Burst)) apro()->SpeciallFire();
        Step(2);
        EXPECT_EQ(Clock::timeScale(), 0.0f);

        const std::vector<float> losses = LossesUntil(dummy, IsFree);
        const size_t hits = sphereHits[static_cast<size_t>(row.SpecialID)];
        ASSERT_GE(losses.size(), hits);
        EXPECT_NEAR(losses[0], Blow(dummy, 1.5f * row.Damage / 100), 1);
    }
}

TEST_F(AproAttacks, EachDamagingItemPassiveAddsToASwingAndThenCoolsDown) {
    using enum eItemPassive;
    for (const eItemPassive passive :
         {ICE_SPEAR, EARTHS_WARTH, MAGIC_TORNADO, CHAINLIGHTING, LIGHTNINGSTORM, HELLFIRE, MAGIC_MISSILE,
          MAGIC_SWORDTWIST, MAGIC_SWORDTWIST_ICE, MAGIC_SWORDTWIST_LIGHTNING, MAGIC_SOULSWORD, MAGIC_FIREINFERNO}) {
        SCOPED_TRACE(EnumName(passive));
        UserData::GetWeapon()->ItemPassive = static_cast<uint32_t>(passive);
        UserData::GetWeapon()->Enchant = 5;
        UserData::SetStatInit();
        EnterCalm();
        const Ref<Monster> dummy =
            passive == HELLFIRE ? SpawnMonster(MonsterType::Zombie, {0, 0, 1.8f}) : SpawnDummy({0, 0, 1.8f});
        dummy->MaxHP(dummy->HP = 10000);
        Fight();
        ASSERT_TRUE(StepUntil([&] { return !UserData::TryItemSkillPassiveCoolTime(passive); }, 2));
        Fight(false);
        StepSeconds(4);
        EXPECT_GT(dummy->MaxHP() - dummy->HP, Blow(dummy, 1) + 1);
        EXPECT_TRUE(IsFree());
    }
}

TEST_F(AproAttacks, TheAirComboDrivesDownWhatATornadoHasLifted) {
    EnterCalm();
    const Ref<Monster> zombie = SpawnMonster(MonsterType::Zombie, {0, 0, 2.5f});
    zombie->MaxHP(zombie->HP = 10000);
    ASSERT_TRUE(StepUntil([&] { return zombie->HP < 10000; }));
    ASSERT_TRUE(StepUntil([&] {
        if (MonsterManager::Instance()->m_listAirBornMonsters.empty()) zombie->OnHitAirBorn(0, false, 0);
        return Is(State::AirBornAttack);
    }));
    ExpectBlows(LossesUntil(zombie, IsFree), zombie, {2.5f});
    EXPECT_FALSE(zombie->IsYasuoAttack);
}

TEST_F(AproAttacks, GunsShootFromAfarUntilTheirChargesRunOut) {
    EnterCalm();
    const Ref<Monster> dummy = SpawnDummy({0, 0, 7});
    UserData::WindForceCount = 3;
    apro()->ChangeGun();
    Fight();
    EXPECT_FALSE(LossesUntil(dummy, [] { return !apro()->IsWindForce; }).empty());
    EXPECT_EQ(audio::mixer().TimesPlayed("SingleShot"), 3);
    EXPECT_TRUE(StepUntil(IsFree, 1));
    EXPECT_TRUE(scene::Find("Weapon0"));
    EXPECT_FALSE(scene::Find("GunR"));
}

/// Every action is broken off by every interruption, early and late.
TEST_F(AproAttacks, NoActionCanHang) {
    using Pose = AproPlayer::StoryAniType;
    using Act = std::pair<const char*, void (*)()>;
    const Act actions[] = {
        {"skill", [] { apro()->ActiveSkill(); }},
        {"special", [] { apro()->SpecialBurstAttack(0); }},
        {"burst", [] { apro()->BurstAttackTuto(); }},
        {"finisher", [] { apro()->FinishAttack(); }},
        {"throw", [] { apro()->ThrowWeapon(); }},
        {"guns", [] { apro()->ChangeGun(); }},
        {"evade", [] { apro()->OnEvade(); }},
        {"trap", [] { apro()->OnHitTrap(1); }},
        {"wall",
         [] {
             Warp({0, 0, -8.3f}), apro()->OnHitKnockBack(scene::Find("Level")->transform(), 1);
         }},
        {"flinch", [] { apro()->OnSkillHit(1); }},
        {"story block", [] { apro()->StoryEventAni(Pose::Block); }},
        {"story kick", [] { apro()->StoryEventAni(Pose::Kick); }},
        {"cut-scene", [] { apro()->Hide(), Step(3), apro()->Visible(), apro()->StoryEnd(); }},
        {"switched off", [] { apro()->InActive(), apro()->Active(), Step(2); }},
    };
    EnterCalm();
    for (const auto& [first, begin] : actions) {
        for (const auto& [second, interrupt] : actions) {
            for (const int frames : {0, 2, 25}) {
                SCOPED_TRACE(fmt::format("{}, then {} after {} frames", first, second, frames));
                UserData::RefrhsHP();
                UserData::WindForceCount = 10;
                Warp(math::kZero);
                begin();
                Step(frames);
                interrupt();
                Step();
                ASSERT_TRUE(StepUntil([] { return Is(State::IDLE) && Plays("Idle"); }, 6))
                    << EnumName(apro()->curState());
                Step(35);
                ASSERT_TRUE(Plays("Idle")) << "a stale trigger has fired";
                ASSERT_EQ(Clock::timeScale(), 1.0f);
                ASSERT_FLOAT_EQ(Camera::Main()->fieldOfView(), 60.0f);
                ASSERT_TRUE(scene::Find(apro()->IsWindForce ? "GunR" : "Weapon0"));
            }
        }
    }
}

}  // namespace

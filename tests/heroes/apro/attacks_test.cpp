/*
 * Drives his attacks frame by frame and checks what a monster loses, when it loses it and in what
 * state he ends. A typical test enters a calm scene, spawns a dummy, starts him with Fight or a
 * direct call, and steps until a condition holds or time runs out. Expected damage is a multiple
 * of his attack put through the monster's defence, so gear and UserData must be set before it is
 * computed. Where a single hit matters, his routine is stopped and the animation events are called
 * by hand.
 */
#include "heroes/ani_param.h"
#include "heroes/apro/apro_test.h"
#include "heroes/effects/auto_destruct_effect.h"
#include "heroes/effects/damage_mesh_text.h"
#include "heroes/effects/fx_slas_apro.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace {

using AproAttacks = AproTest;

// The value is read at the moment of the call and turned into a float, so that it can stand beside
// the other damages in the table of passives.
float PassiveValue(eItemPassive passive) {
    return static_cast<float>(UserData::GetItemSkillPassive(passive));
}

TEST_F(AproAttacks, EachWeaponClassHasAComboAndAFinisher) {
    // The combo lists the swings as multiples of his attack, and the last swing counts double:
    // weapon 17 strikes 1, 1, 1 and then 2.
    const struct {
        uint32_t weapon;
        std::vector<float> combo;
    } cases[] = {{1, {1, 1, 2}}, {9, {1, 1, 2}}, {17, {1, 1, 1, 2}}, {2, {1, 1, 2}}, {19, {1, 1, 1, 1, 2}}};
    for (const auto& [weapon, combo] : cases) {
        SCOPED_TRACE(weapon);
        Wear(weapon);
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy();
        // This armour halves the damage, so a swing of factor 1 costs the dummy half of his
        // attack.
        Armour(dummy, 1000);
        Fight();
        // The first blow is awaited by itself because it has a deadline of a quarter of a second;
        // the recording of losses starts after it.
        EXPECT_TRUE(StepUntil([&] { return dummy->HP < dummy->MaxHP(); }, 0.25f)) << "the first blow is late";
        dummy->HP = dummy->MaxHP();
        // The end is taken well into the last swing, past 0.6 of its animation, so that its blow
        // is recorded but the next round of the combo is not.
        const auto comboEnds = [] {
            return Plays("AttackLast") && apro()->m_Animator->currentState().normalizedTime > 0.6f;
        };
        // The first blow has already been spent above, so {1, 1, 2} leaves {1, 2}. The comparison
        // also fails on a different number of losses, which catches a missing or an extra blow.
        ExpectBlows(LossesUntil(dummy, comboEnds), dummy, {combo.begin() + 1, combo.end()});

        // The flag asks for the finisher, and he takes it up by himself while the steps run.
        apro()->m_IsFinishAttack = true;
        ASSERT_TRUE(StepUntil([] { return Is(State::FINISH); }));
        const std::vector<float> losses = LossesUntil(dummy, IsFree);
        ASSERT_EQ(losses.size(), 1u);
        // Damage is cut down to a whole number, so a single finisher can be compared exactly
        // instead of within a point.
        EXPECT_EQ(losses[0], std::trunc(Blow(dummy, 3)));
        // The field of view has to be back at 60 by the time he is free, whatever the finisher did
        // with it.
        EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView(), 60.0f);
    }
}

/// Wind-up, trail, spark, flash, number, shake and sound come on the frame of the blow.
TEST_F(AproAttacks, AHitArrivesAllAtOnce) {
    EnterCalm();
    const Ref<Monster> dummy = SpawnDummy({0, 0, 1.8f});
    const Ref<SkinnedMeshRenderer> body = dummy->GetComponent<SkinnedMeshRenderer>();
    const Ref<ParticleSystem> trail = scene::FindComponents<FxSlasApro>().at(0)->GetComponent<ParticleSystem>();
    // The mixer counts from before this test's swing, so both counts are noted now and compared as
    // differences after the blow.
    const int swings = audio::mixer().TimesPlayed("Sword_Attack4");
    const int bites = audio::mixer().TimesPlayed("Sword_Attack5");
    Fight();
    ASSERT_TRUE(StepUntil([] { return Is(State::ATTACK); }, 1));
    int windUp = 0;
    // The checks stand before the step, so they see the frames up to the last one before the blow.
    // The frame on which HP drops ends the loop unchecked, and that is where the trail may appear.
    // The limit of 60 keeps a blow that does not come from looping for ever.
    for (const float full = dummy->HP; dummy->HP == full; ++windUp) {
        ASSERT_EQ(trail->particleCount(), 0) << "the trail comes before the blow";
        ASSERT_LT(windUp, 60);
        Step();
    }
    EXPECT_GE(windUp, 6) << "frames from the start of the swing to the blow";

    // No step is taken between the loop and these checks, so everything is read on the very frame
    // of the blow.
    EXPECT_GT(trail->particleCount(), 0);
    const auto sparks = scene::FindComponents<AutoDestructEffect>();
    EXPECT_TRUE(std::ranges::any_of(sparks, [&](Ref<AutoDestructEffect> spark) {
        // The spark has to sit one unit above the monster's position, give or take 0.1.
        return spark->object()->activeInHierarchy() && spark->object()->name().starts_with("Fx_AttackHit") &&
               glm::distance(spark->transform()->position(), dummy->_position() + math::kUp) < 0.1f;
    }));
    EXPECT_EQ(body->surface().overlay, Color::White());
    EXPECT_TRUE(std::ranges::any_of(scene::FindComponents<DamageMeshText>(),
                                    [](Ref<DamageMeshText> number) { return number->object()->activeSelf(); }));
    EXPECT_EQ(audio::mixer().TimesPlayed("Sword_Attack4"), swings + 1);
    EXPECT_EQ(audio::mixer().TimesPlayed("Sword_Attack5"), bites + 1);

    // A shake that is running refuses another, so a wild one asked for now never shows.
    const Ref<Transform> camera = Camera::Main()->transform();
    InGameManager::Instance()->CameraShake(1, 50);
    // He stops fighting first, so that no new blow brings a shake of its own into the next 30
    // frames.
    Fight(false);
    for (int frame = 0; frame < 30; ++frame) {
        const Vector3 before = camera->position();
        Step();
        ASSERT_LT(glm::distance(camera->position(), before), 1) << frame;
    }
}

TEST_F(AproAttacks, ASwingStrikesTheTargetFullyAndBystandersInFrontByHalf) {
    // Measured from the origin, the target is 2 away, the one beside about 1.43 and the one behind
    // about 1.04. The target is thus the farthest of the three, and picking it proves that
    // direction outweighs distance.
    EnterCalm();
    const Ref<Monster> target = SpawnDummy({0, 0, 2});
    const Ref<Monster> beside = SpawnDummy({1.3f, 0, 0.6f});
    const Ref<Monster> behind = SpawnDummy({-0.3f, 0, -1});
    // With his routine stopped, targets and hits change only through the calls made here.
    apro()->StopUpdateRoutine();
    apro()->FindVisibleTargets();
    EXPECT_EQ(apro()->m_MonTarget, target) << "what is ahead comes before what is near";

    apro()->OnAniEventHitSmall(0);
    EXPECT_EQ(beside->HP, beside->MaxHP());
    // The small hit may have cost the target some HP, so it is filled up again before the full
    // swing is measured.
    target->HP = target->MaxHP();
    apro()->OnAniEventHit(0);
    EXPECT_NEAR(target->MaxHP() - target->HP, Blow(target, 1), 1);
    EXPECT_NEAR(beside->MaxHP() - beside->HP, Blow(beside, 0.5f), 1);
    EXPECT_EQ(behind->HP, behind->MaxHP());

    // Turned by 80 degrees, he has the three at about 80, 145 and 83 degrees from his line of
    // sight. None counts as ahead, and the choice falls back to the nearest, at 1.04.
    apro()->transform()->eulerAngles({0, -80, 0});
    apro()->FindVisibleTargets();
    EXPECT_EQ(apro()->m_MonTarget, behind) << "with nobody ahead, the nearest";
}

TEST_F(AproAttacks, AWeaponWithoutAPassiveStillStrikes) {
    EnterCalm();
    // The passive is removed after the scene is set up, so he fights with a weapon whose passive
    // is zero, and his blow must still land within a second.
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
    // The window runs from 30.0 to 31.2 seconds. It is read from the clock itself and not from the
    // call of Fight, so the time that the setup takes counts too.
    EXPECT_NEAR(Clock::time(), 30.6f, 0.6f);
}

// Half the way to a wall that is closer than the dash, and no dash at all when it is closer than a metre.
TEST_F(AproAttacks, TheFinisherDashStopsShortOfAWall) {
    // A wall at 4.5 leaves the full dash of 4, a wall at 3 halves the way to 1.5, and one at 0.8
    // allows no dash.
    const struct {
        float wall;
        float dash;
    } cases[] = {{4.5f, 4}, {3, 1.5f}, {0.8f, 0}};
    for (const auto& [wall, dash] : cases) {
        SCOPED_TRACE(wall);
        EnterCalm();
        apro()->StopUpdateRoutine();
        const Vector3 start = apro()->_position();
        const Vector3 ahead = apro()->transform()->forward();
        const Ref<SceneObject> block = Build("{layer: Wall, components: {BoxCollider: {size: [6, 3, 1]}}}");
        // The box is 1 deep, so its centre goes half a unit beyond the wanted distance and its
        // near face lies exactly there. The next line turns it to face him squarely.
        block->transform()->position(start + ahead * (wall + 0.5f) + math::kUp);
        block->transform()->rotation(apro()->transform()->rotation());
        const int starts = audio::mixer().TimesPlayed("IisumStart_Attack");

        apro()->OnAniEventFinishMove();
        StepSeconds(1);
        EXPECT_NEAR(glm::distance(apro()->_position(), start), dash, 0.05f);
        // The sound belongs to the dash: it plays once when he moves and not at all when the wall
        // is too close.
        EXPECT_EQ(audio::mixer().TimesPlayed("IisumStart_Attack") - starts, dash > 0 ? 1 : 0);
        // The wall has to go at once, or it would still stand in the way of the next case.
        DestroyImmediate(block);
    }
}

TEST_F(AproAttacks, EachActiveSkillHurtsAndHandsHimBack) {
    // The blows are multiples of his attack, in the order in which they land. An empty list marks
    // the skill whose strikes are checked as a sum instead.
    const std::pair<eSKILLACTIVE, std::vector<float>> cases[] = {
        {eSKILLACTIVE::SMASH, {2}},       {eSKILLACTIVE::CANNONFIRE, {2}},  {eSKILLACTIVE::FIRESHARD, {}},
        {eSKILLACTIVE::GROUNDSMASH, {2}}, {eSKILLACTIVE::WHIRL, {1, 1, 2}}, {eSKILLACTIVE::LIGHTBLAST, {2}}};
    for (const auto& [skill, blows] : cases) {
        SCOPED_TRACE(EnumName(skill));
        UserData::EquipActiveSkill(static_cast<int>(skill));
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy({0, 0, 2});
        Armour(dummy, 1000);
        // The target is set by hand because the skill is fired straight away, without a fight that
        // would have found one.
        apro()->m_MonTarget = dummy;
        apro()->ActiveSkill();
        const std::vector<float> losses = LossesUntil(dummy, IsFree);
        if (!blows.empty()) {
            ExpectBlows(losses, dummy, blows);
            continue;
        }
        // Five shards of 18 that heed no defence, then the two flames that he throws at the end knock it down.
        StepSeconds(2);
        // The shards take 90 whatever the armour; the flames are two blows of twice his attack,
        // halved by it. With an attack of 20 that makes 90 + 40 = 130. The tolerance of 7 is one
        // point for each of the seven strikes.
        EXPECT_NEAR(dummy->MaxHP() - dummy->HP, 5 * 18 + 2 * Blow(dummy, 2), 7);
    }
}

TEST_F(AproAttacks, EachSpecialSkillStrikesWithItsOwnShare) {
    for (const SpecialSkillEntity& row : DataTableHelper::GetSpecialSkillList()) {
        if (row.eCharacter != eSkin::Apro) continue;
        SCOPED_TRACE(row.Name);
        // The data is cleared before the row's skill is added, so that the skill of the row before
        // cannot be the one that fires.
        UserData::ClearData();
        UserData::AddSpecialSkillApro(row);
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy();
        Armour(dummy, 1000);
        while (!Is(State::Burst)) apro()->SpeciallFire();
        Step(2);
        // Game time stands still at the start of the burst, so the losses below come after it runs
        // again.
        EXPECT_EQ(Clock::timeScale(), 0.0f);

        // Blows in multiples of his attack: the skill's share for each sphere, and what comes with some of them.
        const float share = 1.5f * row.Damage / 100;
        const float blast = 1.5f;
        // The wave does his attack plus a flat 10, written here as a multiple so that Blow can
        // take it: with an attack of 20 the factor is 1.5, which gives 30 before defence.
        const float wave = 1 + 10 / UserData::AttackDamage();
        // The rows are indexed by SpecialID, so their order must follow the ids, which have to lie
        // between 0 and 7. A sum such as share + blast is one loss, because both land on the same
        // step.
        const std::vector<float> blows[] = {
            {share, share, share},
            {share, share},
            {share, share + blast},
            // The cuts carry him forward, so the last one falls short; the wave at the end reaches.
            {share, share, share, share, wave},
            {share, share, share},
            {share, share, share},
            {share, share, share, share, share},
            {share},
        };
        ExpectBlows(LossesUntil(dummy, IsFree), dummy, blows[static_cast<size_t>(row.SpecialID)]);
    }
}

TEST_F(AproAttacks, EachDamagingItemPassiveAddsItsOwnStrikesToASwingAndThenCoolsDown) {
    using enum eItemPassive;
    using Damage = float (*)();
    const Damage attack = [] { return UserData::AttackDamage(); };
    // The main hit heeds defence; the single hit, the hit without reaction and the fire column's burning do not.
    struct Strike {
        // A function rather than a number, because his attack depends on the weapon, which changes
        // with each case after this table is built.
        Damage damage;
        bool heedsDefence;
        int times = 1;
    };
    // The numbers are those of the effects' templates, and the values of the passives' rows.
    const struct {
        eItemPassive passive;
        std::vector<Strike> strikes;
    } cases[] = {
        {ICE_SPEAR, {{[] { return UserData::AttackDamage() + 5; }, true}}},
        {EARTHS_WARTH, {{[] { return UserData::AttackDamage() + 10; }, true}}},
        {MAGIC_TORNADO, {{[] { return 24.0f; }, false}}},
        {CHAINLIGHTING, {{[] { return 5.0f; }, false}}},
        // Five spots at its level; the monster stands in the first three.
        {LIGHTNINGSTORM, {{[] { return PassiveValue(LIGHTNINGSTORM); }, true, 3}}},
        {HELLFIRE, {{[] { return UserData::AttackDamage() * 0.2f; }, false, 6}}},
        {MAGIC_MISSILE, {{[] { return 5.0f; }, false, 6}}},
        // A twist strikes on the way in, and once more while it passes through.
        {MAGIC_SWORDTWIST, {{[] { return 15.0f; }, false}, {[] { return 15.0f; }, true}}},
        {MAGIC_SWORDTWIST_ICE, {{[] { return 22.0f; }, false}, {[] { return 22.0f; }, true}}},
        {MAGIC_SWORDTWIST_LIGHTNING, {{[] { return 34.0f; }, false}, {[] { return 34.0f; }, true}}},
        {MAGIC_SOULSWORD, {{[] { return 10.0f; }, true, 3}}},
        {MAGIC_FIREINFERNO, {{[] { return PassiveValue(MAGIC_FIREINFERNO); }, true, 3}}},
    };
    for (const auto& [passive, strikes] : cases) {
        SCOPED_TRACE(EnumName(passive));
        // The weapon is changed before the stats are set up again and the scene is entered; the
        // damages are worked out after both.
        UserData::GetWeapon()->ItemPassive = static_cast<uint32_t>(passive);
        UserData::GetWeapon()->Enchant = 5;
        UserData::SetStatInit();
        EnterCalm();
        // The fire column burns only a monster whose own routine runs.
        const Ref<Monster> dummy =
            passive == HELLFIRE ? SpawnMonster(MonsterType::Zombie, {0, 0, 1.8f}) : SpawnDummy({0, 0, 1.8f});
        // The inner assignment sets HP and hands the same number to MaxHP, so the loss starts at
        // zero and the monster outlives all the strikes.
        dummy->MaxHP(dummy->HP = 10000);
        Armour(dummy, 1000);
        ASSERT_EQ(dummy->ResultDamage(), 0.5f);

        // The swing itself comes first and counts as one hit, before the strikes of the passive
        // are added.
        float expected = std::trunc(attack() * 0.5f);
        int hits = 1;
        for (const auto& [damage, heedsDefence, times] : strikes) {
            // Rounding happens per strike, before the multiplication. For MAGIC_SWORDTWIST that is
            // 15 in full plus 7.5 cut down to 7, so 22; for MAGIC_SOULSWORD three times 5, so 15.
            expected += static_cast<float>(times) * (heedsDefence ? std::trunc(damage() * 0.5f) : damage());
            hits += times;
        }

        const int swings = audio::mixer().TimesPlayed("Sword_Attack4");
        Fight();
        // The passive stops being ready at the moment it is used, which gives the start of the
        // cool-down. Fighting ends right after it, so that a second swing cannot add damage.
        ASSERT_TRUE(StepUntil([&] { return !UserData::TryItemSkillPassiveCoolTime(passive); }, 2));
        const float usedAt = Clock::time();
        Fight(false);
        StepSeconds(3);
        EXPECT_EQ(audio::mixer().TimesPlayed("Sword_Attack4") - swings, 1) << "one swing";
        // Every hit may be off by a point, so the tolerance is the number of hits, 7 for HELLFIRE.
        EXPECT_NEAR(dummy->MaxHP() - dummy->HP, expected, static_cast<float>(hits));
        EXPECT_TRUE(StepUntil([] { return IsFree() && Is(State::IDLE); }, 2));

        const float coolTime = DataTableHelper::GetItemPassiveBuff(static_cast<uint32_t>(passive)).CoolTime;
        EXPECT_FALSE(UserData::TryItemSkillPassiveCoolTime(passive));
        // More than three seconds of the cool-down have passed by now, so waiting for its full
        // length leaves slack. The exact length is checked below, counted from the use.
        ASSERT_TRUE(StepUntil([&] { return UserData::TryItemSkillPassiveCoolTime(passive); }, coolTime));
        EXPECT_NEAR(Clock::time() - usedAt, coolTime, 0.1f);
    }
}

TEST_F(AproAttacks, TheAirComboDrivesDownWhatATornadoHasLifted) {
    EnterCalm();
    const Ref<Monster> zombie = SpawnMonster(MonsterType::Zombie, {0, 0, 2.5f});
    zombie->MaxHP(zombie->HP = 10000);
    ASSERT_TRUE(StepUntil([&] { return zombie->HP < 10000; }));
    ASSERT_TRUE(StepUntil([&] {
        // One lift may be over before he answers it, so the zombie is lifted again whenever nobody
        // is in the air, until the air combo begins.
        if (MonsterManager::Instance()->m_listAirBornMonsters.empty()) zombie->OnHitAirBorn(0, false, 0);
        return Is(State::AirBornAttack);
    }));
    ExpectBlows(LossesUntil(zombie, IsFree), zombie, {2.5f});
    EXPECT_FALSE(zombie->IsYasuoAttack);

    // With nobody left in the air the leap ends before it begins; and a new one waits three seconds from the last.
    MonsterManager::Instance()->m_listAirBornMonsters.clear();
    StepSeconds(3);
    // The first call is accepted even with nobody in the air and falls back to IDLE one step
    // later. It still starts the three-second wait, which is why the second call does nothing.
    apro()->SpecialAttack();
    ASSERT_TRUE(Is(State::AirBornAttack));
    Step();
    EXPECT_TRUE(Is(State::IDLE));
    apro()->SpecialAttack();
    EXPECT_TRUE(Is(State::IDLE));
}

TEST_F(AproAttacks, GunsShootFromAfarUntilTheirChargesRunOut) {
    EnterCalm();
    // Seven units is out of reach for the sword, so a loss here comes from the guns.
    const Ref<Monster> dummy = SpawnDummy({0, 0, 7});
    UserData::WindForceCount = 3;
    apro()->ChangeGun();
    Fight();
    EXPECT_FALSE(LossesUntil(dummy, [] { return !apro()->IsWindForce; }).empty());
    // Three charges give exactly three shots, one for each.
    EXPECT_EQ(audio::mixer().TimesPlayed("SingleShot"), 3);
    EXPECT_TRUE(StepUntil(IsFree, 1));
    EXPECT_TRUE(scene::Find("Weapon0"));
    EXPECT_FALSE(scene::Find("GunR"));
}

/// Every action is broken off by every interruption, early and late.
// Holding her hand leaves him one gun and the one-handed pose; letting go gives him both again.
TEST_F(AproAttacks, HoldingHerHandLeavesHimOneGun) {
    EnterCalm();
    UserData::WindForceCount = 3;
    // The pair is left and right, in this order, so (false, true) means that the right gun alone
    // is out.
    const auto guns = [] {
        return std::pair{static_cast<bool>(scene::Find("GunL")), static_cast<bool>(scene::Find("GunR"))};
    };
    const auto pose = [] { return apro()->m_Animator->GetFloat(AniParam::fGunType); };
    apro()->SetIKHandValue(1);
    apro()->ChangeGun();
    EXPECT_EQ(guns(), std::pair(false, true));
    EXPECT_EQ(pose(), 0.0f);
    apro()->SetIKHandValue(0);
    EXPECT_EQ(guns(), std::pair(true, true));
    EXPECT_EQ(pose(), 1.0f);
    // The hand is taken once more with the guns already drawn, which must hide the left one at
    // once.
    apro()->SetIKHandValue(1);
    EXPECT_EQ(guns(), std::pair(false, true));

    ASSERT_TRUE(StepUntil(IsFree, 2));
    // A second call puts the guns away, and both disappear even though he was showing just one.
    apro()->ChangeGun();
    EXPECT_FALSE(apro()->IsWindForce);
    EXPECT_EQ(guns(), std::pair(false, false));
}

// An empty loadout means the smash. The skill is refused, with a sound, only while a skill or a burst runs; a burst
// needs readiness and spends it even when the skill it fires is refused.
TEST_F(AproAttacks, TheActiveSkillIsRefusedOnlyWhileASkillOrABurstRuns) {
    EnterCalm();
    UserData::EquipActiveSkill(0);
    apro()->SetActiveSkill();
    EXPECT_EQ(UserData::User().ActiveSkillID, static_cast<int>(eSKILLACTIVE::SMASH));
    // A refusal shows itself by its sound, so counting the sound counts the refusals.
    const auto refusals = [] { return audio::mixer().TimesPlayed("ErrorSound"); };
    const int before = refusals();

    apro()->BurstAttack();
    EXPECT_TRUE(Is(State::IDLE)) << "no burst without readiness";
    apro()->ActiveSkill();
    EXPECT_TRUE(Is(State::ActiveSkill));
    apro()->SetBurstSkill(true);
    // This burst comes while the skill runs: the readiness is spent, the skill behind it is
    // refused, and the sound plays once.
    apro()->BurstAttack();
    EXPECT_FALSE(apro()->isBurstSkill);
    EXPECT_EQ(refusals(), before + 1);
    ASSERT_TRUE(StepUntil(IsFree, 3));

    // Without stamina the blow knocks him back instead of being blocked, and a knock-back does not
    // refuse the skill.
    UserData::Stamina(0);
    const Ref<Transform> attacker = scene::Create("Attacker")->transform();
    attacker->position(apro()->_position() + math::kForward);
    apro()->OnHit(attacker, 1);
    ASSERT_TRUE(Is(State::KNOCKBACK));
    apro()->ActiveSkill();
    EXPECT_TRUE(Is(State::ActiveSkill));
    EXPECT_EQ(refusals(), before + 1);
}

// The ground smash knocks down whatever stands in front of him within four metres, and nothing behind him.
TEST_F(AproAttacks, TheGroundSmashStrikesOnlyTheFrontHalf) {
    EnterCalm();
    UserData::EquipActiveSkill(static_cast<int>(eSKILLACTIVE::GROUNDSMASH));
    apro()->SetActiveSkill();
    apro()->StopUpdateRoutine();
    const Vector3 at = apro()->_position();
    const Vector3 ahead = apro()->transform()->forward();
    const Vector3 side = apro()->transform()->right();
    // The near one is at 3 and the wide one at about 3.51, some 85 degrees to the side but still
    // in front. The far one is outside the four metres at 4.3, and the one behind is near enough
    // but on the wrong side.
    const Ref<Monster> near = SpawnDummy(at + ahead * 3.0f);
    const Ref<Monster> wide = SpawnDummy(at + ahead * 0.3f + side * 3.5f);
    const Ref<Monster> far = SpawnDummy(at + ahead * 4.3f);
    const Ref<Monster> behind = SpawnDummy(at - ahead * 2.0f);
    apro()->OnAniSkillFire();
    EXPECT_LT(near->HP, near->MaxHP());
    EXPECT_LT(wide->HP, wide->MaxHP());
    EXPECT_EQ(far->HP, far->MaxHP());
    EXPECT_EQ(behind->HP, behind->MaxHP());
}

TEST_F(AproAttacks, NoActionCanHang) {
    using Pose = AproPlayer::StoryAniType;
    using Act = std::pair<const char*, void (*)()>;
    // Fourteen actions are paired with one another and with themselves at three delays, which
    // makes 588 runs. A new action belongs in this list.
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
             // He is put close to the wall at his back first, so that the knock-back drives him
             // into it.
             Warp({0, 0, -8.3f}), apro()->OnHitKnockBack(scene::Find("Level")->transform(), 1);
         }},
        {"flinch", [] { apro()->OnSkillHit(1); }},
        {"story block", [] { apro()->StoryEventAni(Pose::Block); }},
        {"story kick", [] { apro()->StoryEventAni(Pose::Kick); }},
        {"cut-scene", [] { apro()->Hide(), Step(3), apro()->Visible(), apro()->StoryEnd(); }},
        {"switched off", [] { apro()->InActive(), apro()->Active(), Step(2); }},
    };
    // The scene is entered once for all the runs, so HP, charges and position are restored at the
    // start of each, and anything else left behind carries over.
    EnterCalm();
    for (const auto& [first, begin] : actions) {
        for (const auto& [second, interrupt] : actions) {
            // Zero frames interrupts an action before it has had a single step, 25 when it is well
            // under way.
            for (const int frames : {0, 2, 25}) {
                SCOPED_TRACE(fmt::format("{}, then {} after {} frames", first, second, frames));
                UserData::RefrhsHP();
                UserData::WindForceCount = 10;
                Warp(math::kZero);
                begin();
                Step(frames);
                interrupt();
                Step();
                // The state and the animator can disagree, so both have to be idle.
                ASSERT_TRUE(StepUntil([] { return Is(State::IDLE) && Plays("Idle"); }, 6))
                    << EnumName(apro()->curState());
                // A trigger left set in the animator would fire a little later, so the idle pose
                // has to last 35 more frames.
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

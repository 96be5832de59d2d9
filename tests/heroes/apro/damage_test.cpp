/*
 * Strikes him in many ways and checks the HP he loses, the state he lands in and how he recovers.
 * Tests set stamina, buffs, debuffs or curses, deliver a blow by calling the player directly, and
 * then step the clock. Losses are measured down from full HP, so a test that strikes repeatedly
 * refills it in between. Some tests stop his routine so that a state set by hand stays put, while
 * others let it run because the timing is what they check.
 */
#include "heroes/apro/apro_test.h"

namespace {

class AproDamage : public AproTest {
protected:
    /// Something that strikes from so far ahead of him.
    static Ref<Transform> Attacker() {
        // He is looked up at the moment of the call, so after a warp a new attacker is needed. It
        // stands in front of him, and its blows push him backwards.
        const Ref<Transform> attacker = scene::Create("Attacker")->transform();
        attacker->position(apro()->_position() + math::kForward);
        return attacker;
    }

    // This is right only if he started from full HP, and any healing lowers it.
    static float Lost() { return UserData::MaxHp() - UserData::HP(); }

    /// The game times, from now, at which he loses HP.
    static std::vector<float> TicksWithin(float seconds) {
        // HP is compared across a single step, so a time is exact to a frame and two losses in the
        // same frame count as one.
        std::vector<float> ticks;
        const float start = Clock::time();
        while (Clock::time() < start + seconds) {
            const float before = UserData::HP();
            Step();
            if (UserData::HP() < before) ticks.push_back(Clock::time() - start);
        }
        return ticks;
    }
};

TEST_F(AproDamage, StaminaBlocksHalfOfABlowAndWithoutItHeIsKnockedBack) {
    // With 1 stamina half of the 20 gets through and the stamina is spent; with none the whole 20
    // does.
    const std::tuple<float, State, float> cases[] = {{1, State::BLOCK, 10}, {0, State::KNOCKBACK, 20}};
    for (const auto& [stamina, state, damage] : cases) {
        EnterCalm();
        Warp({0, 0, 5});
        UserData::Stamina(stamina);
        apro()->OnHit(Attacker(), 20);
        EXPECT_EQ(apro()->curState(), state);
        EXPECT_NEAR(Lost(), damage * UserData::Defence(), 0.01f);
        EXPECT_EQ(UserData::Stamina(), 0);
        EXPECT_TRUE(StepUntil([] { return Is(State::IDLE); }, 0.6f));
        // Blocked or not, the blow pushes him back by 1.25, from 5 to 3.75.
        EXPECT_NEAR(apro()->_position().z, 3.75f, 0.05f);
    }
}

TEST_F(AproDamage, EachHitActsOnlyInItsStates) {
    using enum AproPlayer::PlayerState;
    using Hit = void (*)();
    // The order matters, because the rows below refer to these hits by position. In the row of
    // BLOCK the third entry is false: a knock-down does not hurt him while he blocks.
    const std::pair<const char*, Hit> hits[] = {
        {"plain", [] { apro()->OnHit(10); }},
        {"melee", [] { apro()->OnHit(Attacker(), 10); }},
        {"knock-down", [] { apro()->OnHitKnockDown(Attacker(), 10); }},
        {"skill", [] { apro()->OnSkillHit(10); }},
        {"knock-back", [] { apro()->OnHitKnockBack(Attacker(), 10); }},
        {"trap", [] { apro()->OnHitTrap(10); }},
    };
    // Whether each of the hits above hurts him in the state.
    const std::pair<State, std::array<bool, 6>> cases[] = {
        {IDLE, {true, true, true, true, true, true}},           {MOVE, {true, true, true, true, true, true}},
        {ATTACK, {true, true, true, true, true, true}},         {BLOCK, {true, true, false, true, true, true}},
        {KNOCKBACK, {true, false, false, false, false, false}}, {Evade, {true, false, false, false, false, false}},
        {TrapHit, {true, false, false, false, false, false}},   {WallBound, {true, false, false, false, false, false}},
        {FINISH, {true, false, false, false, false, false}},    {Story, {true, false, false, false, false, false}},
        {Burst, {false, false, false, false, false, false}},
    };
    EnterCalm();
    apro()->StopUpdateRoutine();
    for (const auto& [state, hurts] : cases) {
        for (size_t i = 0; i < std::size(hits); ++i) {
            SCOPED_TRACE(fmt::format("{} hit in {}", hits[i].first, EnumName(state)));
            // Full HP makes any loss show, and zero stamina keeps a block from taking part of the
            // blow.
            UserData::RefrhsHP();
            UserData::Stamina(0);
            apro()->curState(state);
            hits[i].second();
            EXPECT_EQ(Lost() > 0, hurts[i]);
        }
    }
}

TEST_F(AproDamage, ATrapStunsHimForThreeSecondsAndAFifth) {
    EnterCalm();
    apro()->OnHitTrap(10);
    EXPECT_NEAR(Lost(), 10 * UserData::Defence(), 0.01f);
    // He is still caught at 3.1 seconds and free at 3.3, which encloses the 3.2 of the stun.
    StepSeconds(3.1f);
    EXPECT_EQ(apro()->curState(), State::TrapHit);
    StepSeconds(0.2f);
    EXPECT_EQ(apro()->curState(), State::IDLE);
}

TEST_F(AproDamage, TheCompanionsGuardBlocksSomeBlowsForFreeAndLetsTheOthersLand) {
    EquipBuff(eAISHABUFF::AutoDefence, 2);
    // The value exists only once the buff is equipped, so it is read after that.
    const int percent = *UserData::TryGetValueAishaBuff(eAISHABUFF::AutoDefence);
    EnterCalm();
    apro()->StopUpdateRoutine();
    int blocked = 0;
    constexpr int kBlows = 400;
    for (int blow = 0; blow < kBlows; ++blow) {
        UserData::RefrhsHP();
        UserData::Stamina(3);
        // The blow before may have left him in KNOCKBACK, where a melee hit does nothing, so he is
        // put back to IDLE each time.
        apro()->curState(State::IDLE);
        apro()->OnHit(Attacker(), 20);
        const bool blocks = Is(State::BLOCK);
        blocked += blocks;
        ASSERT_TRUE(blocks || Is(State::KNOCKBACK));
        ASSERT_NEAR(Lost(), 20 * UserData::Defence() * (blocks ? 0.5f : 1.0f), 0.01f);
        ASSERT_EQ(UserData::Stamina(), 3) << "the guard costs no stamina, and stamina does not block";
    }
    // Over 400 blows the share of blocks strays by at most 0.025 in one standard deviation, so
    // 0.05 allows for two or more.
    EXPECT_NEAR(static_cast<float>(blocked) / kBlows, percent / 100.0f, 0.05f);
}

TEST_F(AproDamage, AWallBehindHimStopsTheKnockBack) {
    EnterCalm();
    Warp({0, 0, -8.2f});
    apro()->OnHitKnockBack(Attacker(), 5);
    Step(3);
    EXPECT_EQ(apro()->curState(), State::WallBound);
    EXPECT_NEAR(apro()->_position().z, -8.2f, 0.05f) << "no slide into the wall";
    apro()->OnHit(Attacker(), 5);
    // The 5 are those of the knock-back; the second blow must add nothing.
    EXPECT_EQ(Lost(), 5) << "he cannot be struck while he is down";
    EXPECT_TRUE(StepUntil(IsFree, 1.5f));
}

TEST_F(AproDamage, ShieldPassivesAnswerABlockAndSplashPassivesABlow) {
    using enum eItemPassive;
    using Loss = std::function<float(Ref<Monster>)>;
    const auto flat = [](float damage) -> Loss { return [damage](Ref<Monster>) { return damage; }; };
    // A splash comes with his own blast, strikes three times and knocks down at the fourth tick.
    const auto splash = [](float tick) -> Loss {
        // With a tick of 18, an attack of 20 and armour that halves, this is 54 + 2 * 20 = 94.
        return [tick](Ref<Monster> monster) { return 3 * tick + 2 * Blow(monster, 2); };
    };
    // Shields and splashes heed no defence; the meteor's blow, the companion's magic and its own 25, does.
    const std::pair<eItemPassive, Loss> cases[] = {
        {MAGIC_SHIELD_FIRE, flat(25)},
        {MAGIC_SHIELD_ICE, flat(20)},
        {MAGIC_SHIELD_WIND, flat(20)},
        {MAGIC_SHIELD_LIGHTNING, flat(40)},
        {MAGIC_SHIELD_PFIRE, splash(18)},
        {MAGIC_SHIELD_PICE, splash(18)},
        {MAGIC_SHIELD_PWIND, splash(28)},
        {MAGIC_SHIELD_PLIGHTNING, splash(28)},
        {MAGIC_METEOR,
         [](Ref<Monster> monster) {
             return std::trunc((UserData::s_AishaSkillDamage + 25) * monster->ResultDamage());
         }},
    };
    for (const auto& [passive, expected] : cases) {
        SCOPED_TRACE(EnumName(passive));
        UserData::SetStatInit();
        GrantPassive(passive);
        EnterCalm();
        const Ref<Monster> dummy = SpawnDummy({0.9f, 0, 0.6f});
        Armour(dummy, 1000);
        // Three things set the passives off: an evade the meteor, a burst the P shields, a block
        // the others. The P shields are recognised by their place in the enum, so they have to
        // stay at or above MAGIC_SHIELD_PLIGHTNING and the plain shields below it. The meteor is
        // asked for first, so its own place does not matter.
        if (passive == MAGIC_METEOR) {
            apro()->OnEvade();
        } else if (passive >= MAGIC_SHIELD_PLIGHTNING) {
            while (!apro()->SpecialBurstExplosion()) continue;
        } else {
            apro()->OnBlock(dummy->transform(), 1);
        }
        StepSeconds(4);
        EXPECT_NEAR(dummy->MaxHP() - dummy->HP, expected(dummy), 1);
        EXPECT_TRUE(IsFree());
    }
}

TEST_F(AproDamage, PoisonAndBleedingTickThreeTimes) {
    // The number of ticks has to match too, so a fourth one within the time fails the test.
    const auto near = [](std::vector<float> times) { return testing::Pointwise(testing::FloatNear(0.1f), times); };
    EnterCalm();
    while (UserData::User().Poison == 0) apro()->SetDebuffPoison();
    EXPECT_THAT(TicksWithin(32), near({5, 13, 21}));
    // Three ticks of a tenth of his full HP each. Bleeding below takes 12 percent a tick, so 36 in
    // all.
    EXPECT_NEAR(Lost(), UserData::MaxHp() * 0.3f, 0.01f);

    UserData::RefrhsHP();
    while (UserData::User().Bleeding == 0) apro()->SetDebuffBleeding();
    // The bleeding goes on after this call and still gives its three ticks, none of them doubled.
    apro()->RecoveryDebuff();
    EXPECT_THAT(TicksWithin(20), near({2, 7, 12}));
    EXPECT_NEAR(Lost(), UserData::MaxHp() * 0.36f, 0.01f);
}

TEST_F(AproDamage, PoisonWaitsOutAStoryAndCanKill) {
    EnterCalm();
    while (UserData::User().Poison == 0) apro()->SetDebuffPoison();
    apro()->curState(State::Story);
    // The first tick falls due after 5 seconds, so ten seconds in the story are enough to show
    // that it is held back.
    EXPECT_TRUE(TicksWithin(10).empty());
    apro()->curState(State::IDLE);
    // Five percent is less than the tenth that a tick takes, so the next tick kills.
    UserData::HP(UserData::MaxHp() * 0.05f);
    EXPECT_EQ(TicksWithin(0.1f).size(), 1u) << "the tick that was due comes at once";
    EXPECT_EQ(apro()->curState(), State::DIE);
}

TEST_F(AproDamage, CursesDoubleTheDamageTakeGoldAndRefuseHealing) {
    EnterCalm();
    UserData::User().Gold = 25;
    for (const CurseType curse : {CurseType::DamageUp, CurseType::DamageMoney, CurseType::LifeDown}) {
        UserData::AddCurseEffect(static_cast<uint32_t>(curse));
    }
    // Doubled, the 10 become 20, but the gold drops by the plain 10, from 25 to 15. AddHP is then
    // refused, while the healing by HealAisha still works and brings the loss down to 15.
    apro()->SubtractHP(10);
    apro()->AddHP(5, false);
    EXPECT_EQ(Lost(), 20);
    EXPECT_EQ(UserData::User().Gold, 15);
    apro()->HealAisha(5);
    EXPECT_EQ(Lost(), 15);
}

TEST_F(AproDamage, TheDeathProtectionHoldsOnceForTenSeconds) {
    EquipBuff(eAISHABUFF::DeathInvincible);
    EnterCalm();
    // The blows fall at 0, 5 and 11 seconds: the first two leave him 1 HP, and the third comes
    // after the ten seconds and kills.
    for (const float wait : {5.0f, 6.0f}) {
        apro()->OnHit(500);
        EXPECT_EQ(UserData::HP(), 1);
        StepSeconds(wait);
    }
    apro()->OnHit(500);
    EXPECT_EQ(apro()->curState(), State::DIE);
    EXPECT_TRUE(InGameManager::Instance()->isGameOver);
}

TEST_F(AproDamage, NothingUndoesDeath) {
    const std::function<void()> lastActs[] = {
        [] { apro()->ActiveSkill(); },       [] { apro()->OnEvade(); },
        [] { apro()->FinishAttack(); },      [] { apro()->OnHitTrap(1); },
        [] { apro()->SlowMotion(0.5f, 0); }, [] { apro()->OnHitKnockBack(Attacker(), 1); }};
    for (const auto& act : lastActs) {
        // The act before ended in his death, so the next one needs a fresh start.
        Restart();
        DataTableHelper::Init();
        EnterCalm();
        act();
        // Two frames let the act get under way, so that he dies in the middle of it.
        Step(2);
        apro()->SubtractHP(1000);
        apro()->ActiveSkill();
        apro()->HealAisha(2000);
        apro()->LevelUp();
        StepSeconds(4);
        EXPECT_EQ(apro()->curState(), State::DIE);
        EXPECT_TRUE(Plays("Die"));
        EXPECT_TRUE(scene::Find("UIPanelPopupGameOver"));
    }
}

TEST_F(AproDamage, AHitStopLeavesTheTimeScaleToAPopup) {
    EnterCalm();
    // The first number is how long it lasts and the second the time scale meanwhile, so after 0.25
    // seconds the scale is 1 again.
    apro()->SlowMotion(0.2f, 0.1f);
    Step(2);
    EXPECT_FLOAT_EQ(Clock::timeScale(), 0.1f);
    StepSeconds(0.25f);
    EXPECT_EQ(Clock::timeScale(), 1.0f);

    apro()->SlowMotion(0.2f, 0.1f);
    Step(2);
    // The popup opens while the second hit stop is running and sets the scale to 0. Neither the
    // end of that hit stop nor a new request may change it.
    hud()->IsOpenPopup = true;
    Clock::timeScale(0);
    StepSeconds(0.5f);
    apro()->SlowMotion(0.2f, 0.1f);
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 0.0f);

    hud()->IsOpenPopup = false;
    Clock::timeScale(1);
    Step(2);
    EXPECT_EQ(Clock::timeScale(), 1.0f) << "the request under the popup is dropped";
}

TEST_F(AproDamage, AHitStopDoesNotOutliveTheScene) {
    EnterCalm();
    apro()->SlowMotion(0.5f, 0);
    Step(2);
    // The scene changes while time is still frozen, and the new one has to start at normal speed.
    LoadScene("Gallery");
    EXPECT_EQ(Clock::timeScale(), 1.0f);
}

}  // namespace

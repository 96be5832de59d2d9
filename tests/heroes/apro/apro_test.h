#pragma once

#include "foundation/table/data_table_helper.h"
#include "heroes/armour.h"
#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "support/arena_test.h"

class AproTest : public ArenaTest {
protected:
    using State = AproPlayer::PlayerState;

    static bool Is(State state) { return apro()->curState() == state; }
    static bool IsFree() { return !apro()->IsEventAction(); }
    static bool Plays(AnimationId state) { return apro()->m_Animator->currentState().Is(state); }

    /// What the monster loses to a blow of so many times his attack.
    static float Blow(Ref<Monster> monster, float factor) {
        return UserData::AttackDamage() * factor * monster->ResultDamage();
    }

    /// Each loss is the blow of that factor, less what rounding takes.
    static void ExpectBlows(const std::vector<float>& losses, Ref<Monster> monster, const std::vector<float>& factors) {
        std::vector<float> blows;
        for (const float factor : factors) blows.push_back(Blow(monster, factor));
        EXPECT_THAT(losses, testing::Pointwise(testing::FloatNear(1.0f), blows));
    }
};

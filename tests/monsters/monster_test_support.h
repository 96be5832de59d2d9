#pragma once

#include "monsters/boss/boss_fsm.h"
#include "monsters/common/common_fsm.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "playtest/arena.h"
#include "support/arena_test.h"

/// An arena in which the heroes stand still and strike no blow, so that the monsters can be watched.
class MonsterTest : public ArenaTest {
protected:
    static void EnterPeaceful() {
        EnterCalm();
        apro()->StopUpdateRoutine();
        aisha()->pathFinder->Warp({-8.0f, 0.0f, -8.0f});
    }

    void RestartPeaceful(uint64_t seed) {
        Restart(seed);
        arena::PrepareGame();
        EnterPeaceful();
    }

    template <class Controller = CommonFSM>
    static Ref<Controller> Summon(MonsterType type, const Vector3& position = {0.0f, 0.0f, 4.0f}) {
        const Ref<Monster> monster = SpawnMonster(type, position);
        Step();
        return monster.As<Controller>();
    }

    /// Puts the fighter back on his feet with full HP. True when he had been hurt.
    static bool Mend() {
        const bool wasHurt = UserData::HP() < UserData::MaxHp();
        UserData::HP(UserData::MaxHp());
        UserData::s_skillExp = 0.0f;  // or the choice of a skill would stop the game
        apro()->curState(AproPlayer::PlayerState::IDLE);
        return wasHurt;
    }

    /// Steps while keeping the fighter alive.
    [[nodiscard]] static bool Endure(const std::function<bool()>& done, float limitSeconds = 10.0f) {
        return StepUntil([&] { return Mend(), done(); }, limitSeconds);
    }

    static void EndureFor(float seconds) {
        (void)Endure([] { return false; }, seconds);
    }

    static void Kill(Ref<Monster> monster) { monster->OnHitNotAni(monster->HP, 1); }
    static Ref<MonsterManager> manager() { return MonsterManager::Instance(); }
};

#pragma once

#include "monsters/base/monster_controller.h"

enum class TUTOFSM_STATE { READY, IDLE, MOVE, DIE, AIRBORN, STURN, GUARD, GROGGY, END };

/// The ghoul on which the story teaches fighting. He circles the fighter and never attacks. Once knocked down or made
/// groggy he stands still for good, and can still be killed.
class TutoMonsterFSM : public MonsterController<TutoMonsterFSM, TUTOFSM_STATE> {
public:
    using TUTOFSM_STATE = ::TUTOFSM_STATE;

    TutoMonsterFSM() { Init(); }

    void OnHit(float damage, bool isCritical, int agro) override;
    void OnHitOne(float damage, int agro) override;
    void OnHitNotAni(float damage, int agro) override;
    void OnHitAirBorn(float damage, bool isCrtical, int Agro) override;
    void OnKnockDown() override;
    void OnGroggy() override;

    /// On each main or single hit that leaves him alive below 80 % of his HP.
    Callback<> eventDamage;
    Callback<> eventAirBorn;
    Callback<> eventDown;

private:
    void Init();
    void OnStarted() override;
    void Tick() override;

    void ReportDamage();
};

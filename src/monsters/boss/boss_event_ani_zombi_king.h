#pragma once

#include "foundation/base/scene_component.h"

class Animator;
class NavAgent;
class ThrowRock;

/// The zombie king as an actor, before his fight: he throws rocks into a battle, smashes, and runs off. He cannot be
/// hit. He must be active when his scene starts, since that is when he makes himself known to the monster manager.
class BossEventAniZombiKing : public SceneComponent {
public:
    enum class EBossKingSTATE { NONE, IDLE, ATTACK, THROWATTACK, MOVE };

    static void Describe(Schema<BossEventAniZombiKing>& schema);

    void SetState(EBossKingSTATE type) { eState = type; }
    void SetRunAway(Ref<Transform> way) { m_RunWay = way; }
    void ThrowAttack();
    /// Runs to `m_RunWay` and hides there.
    void PlayMove();
    void Hide();
    void AniPlayRoar();
    /// A smash that only makes the fighter play his fall.
    void AniPlayAttack();
    void AniPlayAttackDamage();
    void LookAT(Ref<Transform> tr);
    Vector3 RandAttackAround() const;
    void HitBox(Ref<Transform> pos, float HitRadius, float damage);

    // Clip events.
    void OnAniRoar();
    void OnAniSmash();
    void OnAniThrow();
    void OnAniThrowFire();
    void OnAniStompStart() {}
    void OnAniStompEnd() {}

    Ref<Transform> m_RunWay;
    Ref<ThrowRock> m_ThrowRock;
    EBossKingSTATE eState = EBossKingSTATE::NONE;

private:
    void Start() override;
    void Update() override;

    Ref<Animator> m_ani;
    Ref<NavAgent> m_navi;
    Ref<Transform> target;  // where his smash lands
    Ref<Transform> throwRockPos;
    float fcurDelayTime = 0.0f;  // game time of the next throw
    float fdelayTime = 4.0f;
    bool IsDamage = false;
};

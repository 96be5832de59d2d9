#pragma once

#include "foundation/base/scene_component.h"
#include "foundation/common/enums.h"

class AishaFSM;
class Animator;
class AproPlayer;
class BoxCollider;
class NavAgent;
class UIMonsterHP;

/// Base of every enemy: its stats, its HP gauge, whom it hates, and the operations through which it is hit.
/// `Agro` names the attacker: 0 or less is the fighter, above 0 the companion. Distances are squared.
class Monster : public SceneComponent {
public:
    enum class FinishType { BalDo, FullSwing, Knife, Smash, Max };

    static constexpr const char* strCoin = "Coin";

    static void Describe(Schema<Monster>& schema);

    virtual void OnFreeze() {}

    // Clip events, at the frames where an attack lands.
    virtual void OnAniEventSkillHit(float /*value*/) {}
    virtual void OnAniEventHit(float /*value*/) {}
    virtual void OnAniEventBite(float /*value*/) {}
    virtual void OnAniEventPunch(float /*value*/) {}
    virtual void OnAniEventArrow(float /*value*/) {}
    virtual void OnAniEventCircleHit(float /*value*/) {}
    virtual void OnAniEventLongHit(float /*value*/) {}
    virtual void OnAniEventJump(float /*value*/) {}
    virtual void OnAniEventTargetAim(float /*value*/) {}
    virtual void OnAniEventCharge(float /*value*/) {}
    virtual void OnAniEventBreath(float /*value*/) {}
    virtual void OnAniEventBreathCharge(float /*value*/) {}

    /// Makes a dead monster from a pool ready to fight again.
    virtual void Refresh() {}
    virtual void OnFinishHit(float damage, float index);
    virtual void OnFinishAddHit() {}
    virtual void OnKnockDown() {}
    virtual void OnFireColumn() {}
    // These two ignore defence and buffs.
    virtual void OnHitNotAni(float damage, int Agro);
    virtual void OnHitOne(float damage, int Agro);
    virtual void OnHit(float damage, bool isCritical, int Agro);
    virtual void OnHitAirBorn(float /*damage*/, bool /*isCrtical*/, int /*Agro*/) {}
    virtual void OnKnockBack();
    virtual void OnGroggy();
    virtual void SetStoryEvent(bool isStory) { IsStoryEvent = isStory; }

    /// Takes the stats from the first table row of its type, once.
    void InitData();
    void SetAgro(int index);
    void SubtractHP(float value);
    /// The monster's own melee blow, at up to two heroes around `pos`.
    void HitBox(Ref<Transform> pos, float HitRadius, float damage);
    /// A blow from `source`, which the fighter recoils from, landing on what lies within `HitRadius` of `centre`.
    void HitBox(const Vector3& centre, Ref<Transform> source, float HitRadius, float damage);
    /// Poison and bleeding ticks. They never kill.
    void DebuffCheck();
    void Heal();
    void SetInActiveHpGuage();

    float MaxHP() const;
    void MaxHP(float value) { m_MaxHP = value; }
    float AttackDamage() const { return fAttackPower; }
    /// The share of a hit that gets through its defence.
    float ResultDamage() const;

    /// The position of the hero that it is after. A tie goes to the fighter.
    Vector3 getAgroTarget() const;
    float Distance() const;
    /// From `tr` to the fighter.
    float Distance(Ref<Transform> tr) const;
    float DistanceApro() const;
    float DistanceAisha() const;
    float DistanceAisha(Ref<Transform>) const { return DistanceAisha(); }
    static bool WaitDelay(float StartTime, float delayTime) { return Clock::time() >= StartTime + delayTime; }
    static Vector3 RandomMovePos() { return {}; }

    void StepAttackMove(float movevValue = 1.0f, float time = 0.15f, Callback<> callback = nullptr);
    void BackMove();
    void LookAT(Ref<Transform> tr);
    void LookAT(const Vector3& point);

    FinishType finishType = FinishType::BalDo;
    float HP = 80.0f;
    /// Set by whoever spawned it; its death state calls it once.
    Callback<Ref<Monster>> eventDieCallback;
    Ref<Transform> _trApro;
    Ref<Transform> _TrBrother;  // the companion's
    Ref<Animator> m_Animator;
    Ref<NavAgent> pathFinder;
    Ref<AproPlayer> Apro;
    Ref<BoxCollider> boxCollider;
    MonsterType eMonType{};
    MonsterGrade eMonGrade{};
    Ref<AishaFSM> m_aisha;
    int Poison = 0;  // ticks left
    int Bleeding = 0;
    Ref<UIMonsterHP> m_HpGuage;
    bool IsLast = false;
    bool IsJump = false;
    bool IsYasuoAttack = false;  // held in the air by the fighter's air combo
    bool IsStoryEvent = false;
    float fCounterTime = 0.0f;
    float fAgroAproValue = 0.0f;
    float fAgroAishValue = 0.0f;

protected:
    void Awake() override;
    void Start() override;

    /// The chances of poison and bleeding that come with its blows.
    void RollDebuffs();

    float m_MaxHP = 0.0f;
    float fAttackPower = 5.0f;
    float fDefence = 15.0f;
    float m_fPoisonTime = 10.0f;  // game time of the next tick
    float m_fBleeding = 15.0f;
    LayerMask TargetMask;
    bool IsInitData = false;
    int m_AtkPoison = 0;
    int m_AtkBleeding = 0;
    float fDamage = 0.0f;  // of the last `OnHit`
    bool IsCritical = false;

private:
    void SlideFromApro(float distance);
};

class Stats : public Monster {
public:
    static void Describe(Schema<Stats>& schema) {
        schema.Inherit<Monster>();
        schema.NeverPlaced("an empty kind of monster that adds nothing");
    }
};

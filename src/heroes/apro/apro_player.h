#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/common/enums.h"
#include "heroes/effects/fx_pool.h"
#include "platform/animation/animation_id.h"
#include "platform/engine.h"

class AishaFSM;
class Animator;
class Camera;
class CharacterMoveJoyStick;
class DamageHit;
class DoorArea;
class FxSlasApro;
class GunFireEffect;
class LimbSolver;
class Monster;
class NavAgent;
class ParticleSystem;
class SkinnedMeshRenderer;
class UIPlayerHP;

/// The sword fighter. He walks while the stick is held and attacks by himself when it is released; his blows land on
/// the events of his clips. One routine, `IUpdate`, carries all that he does in a frame.
class AproPlayer : public Component {
public:
    enum class PlayerState {
        None,
        IDLE,
        MOVE,
        ATTACK,
        BLOCK,
        COUNTER,
        FINISH,
        AirBornAttack,
        DIE,
        Blink,
        KNOCKBACK,
        Story,
        KnockDown,
        Evade,
        TrapHit,
        SkillHit,
        WallBound,
        GetUp,
        ActiveSkill,
        DrawAttack,
        Wait,
        Burst,
        END
    };
    enum class BuffFx_Effect { Heal, RuneBuff, Potion, ShieldUp, DebuffDefence, ChargeYellow, ChargeBlue, ADD_STAMINA };
    enum class StoryAniType {
        Block,
        Hit,
        Attack,
        Groggy,
        Shock,
        Pickax,
        Chest,
        DropBox,
        LongAttack,
        ItemDrop,
        Prostratiom,
        Kick,
        KneelIdle,
        ChairEat,
        KnockDown,
        End
    };

    /// For `SetSpeed`: back to the speed that the profile gives him.
    static constexpr float kNormalSpeed = 5.8f;

    static void Describe(Schema<AproPlayer>& schema);
    void Validate() const override;

    // Life cycle.
    /// Loads his skin; then shows him and starts his routine.
    void Active();
    void InActive();
    void SetInit(Ref<AishaFSM> aisha, Ref<CharacterMoveJoyStick> joyStick, Ref<UIPlayerHP> playerHp,
                 Ref<DamageHit> autoAni);
    void StartUpdateRoutine();
    void StopUpdateRoutine();
    void StartUpdateCoroutine() { StartUpdateRoutine(); }
    void StopUpdateCoroutine() { StopUpdateRoutine(); }

    PlayerState curState() const { return m_curState; }
    void curState(PlayerState value) { ChangeState(value); }
    /// True while the stick drives the companion.
    bool AutoPlay() const { return m_IsAutoPlay; }
    void AutoPlay(bool value) { m_IsAutoPlay = value; }
    Vector3 _position() const { return transform()->position(); }
    void _position(const Vector3& value) { transform()->position(value); }
    Ref<Transform> getHitPos() const { return m_trHitPos; }
    Ref<Transform> GetIKHand() const { return m_IKHand; }
    Ref<NavAgent> getPathFinder() const { return pathFinder; }
    float getViewDistance();
    bool IsGameOver() const;
    /// True in every state but IDLE, MOVE, ATTACK and BLOCK, in which he can strike, evade and be struck.
    bool IsEventAction() const;
    float AniTypeIdle() const;
    float AddMoveSpeed() const;
    static float GetCurrentAnimatorTime(Ref<Animator> targetAnim);

    // Movement.
    void SetAutoMoveTarget(Ref<Transform> target) { m_trPathNextMove = target; }
    void AishaDistanceInfinity();
    void AishaDistanceDefault();
    /// Above 5 it restores the profile's speed.
    void SetSpeed(float value);
    void LookAt(Ref<Transform> tr);
    /// Squared.
    float Distance(const Vector3& target) const;
    void AnimatorMove(bool isMove_);
    void MovePlay(const Vector3& rot);
    void DoorMove(const Vector3& rot);
    static Vector3 AngleToDirection(float angle);
    /// 1 when the stick `vDir` points against the door `dir`, else 0.
    static int GetDirDoor(const Vector3& dir, const Vector3& vDir);
    void SetAniSpeed();
    void SoundPlayFootStep();
    void AutoIdle();
    void AutoMove();
    void AutoAttack();
    void AniAttack(bool isActive);
    void SetAnimatorApplayRootMotion(bool isActve);
    void SetPathFinderLowQulity();
    void SetPathFinderNone();

    void Fx_Play(BuffFx_Effect fxBuff);
    /// Asks for a hit-stop of `delay` real seconds at the time scale `value`.
    void SlowMotion(float delay, float value);

    // Attacks.
    void FindVisibleTargets();
    void FinishAttack();
    void FinishAttackAuto();
    /// `angle` tilts the slash; `halfCone` is in degrees from his forward.
    void OnAttack(float angle, float halfCone);
    void FindAttackColider(float damage, float angle);
    static void FxAttackHit(WeaponClassType eClass, const Vector3& pos);
    void ItemSkill(eItemPassive type);
    void OnLightingStorm(const Vector3& pos);
    void OnFireExpolor(const Vector3& pos);
    void ThrowWeapon();

    // Skills.
    void ActiveSkill();
    void SetActiveSkill();
    void SetBurstSkill(bool isReady);
    void BurstAttack();
    void BurstAttackTuto();
    void SetSplashSkill();
    bool SpecialBurstExplosion();
    void SpeciallFire();
    void SpecialBurstAttack(float value);
    void SpecialAttack();
    void ChangeGun();
    void GunAttack();
    void FindOverlapSphereHit(float raduis, const Vector3& _pos);
    void FindExplore(float radius, const Vector3& _pos, bool IsStun);

    // Damage and healing.
    /// Cannot be blocked.
    void OnHit(float damage);
    /// A blow from `_target`, which he blocks or is knocked back by.
    void OnHit(Ref<Transform> _target, float damage);
    void OnHitKnockDown(Ref<Transform> _target, float damage);
    /// His defence does not lessen this one.
    void OnHitKnockBack(Ref<Transform> _target, float damage);
    void OnSkillHit(float damage);
    void OnHitTrap(float damage);
    void OnBlock(Ref<Transform> _target, float _curDamage);
    void OnEvade();
    void SubtractHP(float value);
    void SetDebuffPoison();
    void SetDebuffBleeding();
    void OnPoison();
    void OnBleeding();
    void RecoveryDebuff();
    void AddHP(float value, bool isTown);
    void HealAisha(float value);
    void UseStamina(float value);
    void AddStamina();
    void LevelUp();
    void SkillUp();

    // Story, hands and looks.
    /// One step of a scripted walk; true once he is there.
    bool StoryMove(Ref<Transform> tr, float _speed);
    void StoryEnd();
    void StoryEventAni(StoryAniType type);
    void Hide();
    void Visible();
    void OnJump(Ref<Transform> target, Callback<> callback);
    void SetIKHandValue(float value);
    void AishaLoopBuff();
    void SetEquipType();
    void WeaponVisible();
    void WeaponHide();
    void SetSkinChange();

    // Clip events of swings and finishers.
    void OnAniEventHit(float angle);
    void OnAniEventHitSmall(float angle);
    void AniEventSkillHit();
    void AniEventHit() {}
    void OnAniLastAttack(float angle);
    void OnAniCounter();
    void OnAniEventSlash();
    void OnAniEventSlow();
    void OnAniEventKick();
    void OnAniEventFinishMove();
    void OnAniEventFinishHit(float id);
    void OnAniFinishAddHit();
    void OnAniEventEnd();
    void OnAniThrowWeapon();
    void OnAniThrowWeaponEnd();

    // Clip events of skills and guns.
    void OnAniSkillFire();
    void OnAniEventFire();
    void OnLastExplore();
    void OnAniExpolor();
    void OnAniLightBlast();
    void OnAniFireBlast();
    void OnAniwhirlStart();
    void OnAniwhirl();
    void OnAniwhirlUp();
    void OnAniRollingVertical();
    void OnAniRollingVerticalEnd();
    void OnAniInfinity(float angle);
    void OnAniInfinityEnd();
    void OnScrewAttack();
    void OnAssasisnAttack();
    void OnAssasisnAttackInfinity();
    void OnAssasisnAttackilSum();
    void OnAniEnd();
    void OnAniCharge(int value);
    void OnAniFieldSplash();
    void SpacialAirBorne();
    void OnAniYasuoEnd();
    void OnAniGunFire(int index);
    void OnAniGunFireSkill(int index);
    void OnAniGunFireActive();

    // Clip events of reactions and story poses.
    void OnAniGetUp();
    void OnAniKnockBack() {}
    void OnAniEvade();
    void OnAniDrop();
    void OnAniDropDown();
    void OnAniEventPickaxe();

    Routine IUpdate();
    Routine IUpdateAuto();
    Routine HitFeel();
    Routine AishaComback(Ref<Transform> tr);
    Routine FinishMove();
    Routine IYasuoAttack();
    Routine IKnockBackMove(Vector3 pos, float wait);
    Routine IKnockDownMove(Vector3 pos);
    Routine BlockMove(Ref<Transform> _tr);
    Routine IShakeCamera(float duration, float amount);

    PlayerState m_curState = PlayerState::None;  // to change it, use `curState`
    bool m_IsAutoPlay = false;
    bool IsWindForce = false;  // gun mode
    bool isBurstSkill = false;
    bool IsPickUp = false;  // he carries the box
    bool m_IsFinishAttack = false;
    int burstSkillLv = 0;
    float fMoveSpeed = kNormalSpeed;
    Ref<Monster> m_MonTarget;
    Ref<Transform> m_trPathNextMove;
    Ref<NavAgent> pathFinder;
    Ref<Animator> m_Animator;
    Ref<LimbSolver> limIk;
    Ref<Transform> m_IKHand;
    Ref<Transform> dropBox;  // the scene that has him carry a box sets this
    Ref<DoorArea> m_DoorArea;

private:
    Ref<Transform> m_trHitPos;
    void ChangeState(PlayerState state);
};

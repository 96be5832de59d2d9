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
    /// Whether the leash is walking him back to the companion, left too far behind.
    bool IsFetchingAisha() const { return m_isFetchingAisha; }
    void AutoPlay(bool value) { m_IsAutoPlay = value; }
    Vector3 _position() const { return transform()->position(); }
    void _position(const Vector3& value) { transform()->position(value); }
    Ref<Transform> getHitPos() const { return m_trHitPos; }
    Ref<Transform> GetIKHand() const { return m_IKHand; }
    Ref<NavAgent> getPathFinder() const { return pathFinder; }
    float getViewDistance();
    bool IsBurstReady() const { return isBurstSkill; }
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
    bool m_isFetchingAisha = false;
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
    static constexpr std::string_view strSkinPath = "heroes/apro/Skin_{0}";
    static constexpr std::string_view strSwordSound = "Sword_Attack1";
    static constexpr std::string_view strSword4Sound = "Sword_Attack4";
    static constexpr std::string_view strSword5Sound = "Sword_Attack5";
    static constexpr std::string_view strSoundManAttack = "Man_Attack1";
    static constexpr float iSoundManValue = 2.0f;
    static constexpr std::string_view strSoundBlock = "Block";
    static constexpr std::string_view strSoundDebuff = "Debuff";
    static constexpr std::string_view strSoundFootStep = "FootStep";
    static constexpr std::string_view strSoundHit = "Man_Hit2";
    static constexpr std::string_view strSoundDie = "Man_Hit3";
    static constexpr std::string_view strErrorSound = "ErrorSound";
    static constexpr std::string_view strSpecial = "Buff";
    static constexpr std::string_view strAishaHand = "MESSAGE_AISHA_FOLLOW";
    static constexpr AnimationId strActiveSkill = "ActiveSkill";
    static constexpr AnimationId strHiT = "Hit";
    static constexpr AnimationId strBurst = "Burst";
    static constexpr AnimationId Ani_Block = "Base Layer.Block";
    static constexpr AnimationId Ani_LongAttack = "Base Layer.LongAttack";
    static constexpr AnimationId Ani_SpecialAttack = "SpecialAttack";

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    /// Tidies up after the state that it leaves, however that ends. Nothing leaves DIE.
    void ChangeState(PlayerState state);
    /// Whether only an event of the clip that is playing ends the state.
    bool WaitsForClip() const;
    /// Ends such a state; any other has taken over meanwhile and stays.
    void EndAction(PlayerState next);
    /// Asks for the clip of an action, in place of any that was asked for and has not begun.
    void Perform(AnimationId trigger);
    void PerformNow(AnimationId state);
    void StandStill();
    void SetIdlePose(float pose);
    void LoadSkin(Callback<> then);
    void EndHitStop();
    bool HasLostAisha();
    void LetGoOfAisha() const;
    bool HoldsHand() const;
    /// The slide or hover of the state; an empty routine for the others.
    Routine TimedMove();
    Routine SlideTo(Vector3 pos, float seconds);
    void Face(const Vector3& point);
    /// Faces the way the stick points as the camera saw it when the walk began: the camera may turn under a held
    /// stick, and the way the finger points keeps its meaning until he stops.
    void FaceStick(const Vector3& rot);
    void StepForward(float distance);
    void LeaveDoor();
    void WalkOn(const Vector3& goal);

    bool HasLiveTarget() const;
    void StartAttack(void (AproPlayer::*finisher)());
    void BeginFinisher();
    void PlayFinisherClip();
    void ZoomOut(Callback<> then);
    void ShowSlash(float angle) const;
    /// The monsters, living or dead, of the nearest few colliders in the sphere; `found` counts the colliders.
    std::vector<Ref<Monster>> MonstersWithin(const Vector3& centre, float radius, int* found = nullptr);
    /// Whether the point lies less than `halfCone` degrees from his forward.
    bool IsAhead(const Vector3& point, float halfCone) const;
    Vector3 Ahead(float distance) const { return _position() + transform()->forward() * distance; }
    Vector3 Above(float height) const { return _position() + math::kUp * height; }
    void Shout() const;

    void GroundSmash();
    void SmashAt(const Vector3& point, bool knocksDown);
    void Blast(Fx_Pool::EffectType effect);
    void BeginBurst(AnimationId trigger);
    void FlashAndFreeze();
    void ReleaseAirBorn();
    void ShowGunPose();
    void FireGun(int index, bool isCritical);

    bool CanBeStruck() const { return !IsEventAction() && !IsGameOver(); }
    void RecoilFrom(Ref<Transform> source);
    void Flash(const Color& color) const;
    void Heal(float value);
    void RefreshBar(void (UIPlayerHP::*part)()) const;
    void Afflict(int& ticks, float& nextTick, float firstTickSeconds, const Color& color);
    void Tick(int& ticks, float shareOfMaxHp, const Color& color);
    void Die();
    void CheatDeath();
    void ShowHpBar(bool shown) const;
    void HoldPose(AnimationId trigger);

    Vector3 vBackMovePos;  // where the slide of a knock-back, block or evade leads
    std::vector<Ref<Monster>> listAirBorn;
    bool isAutoMoveWay = false;  // automatic play walks to the waypoint, not to a monster
    float speed = 10.0f;         // of the slides: the share of the way that is left, a second
    float fSlowDelay = 0.0f;     // real seconds of the hit-stop
    float fTimeScaleValue = 0.1f;
    bool IsSlowMotion = false;  // a hit-stop has been asked for
    TimeHold m_hitStop;
    Ref<CharacterMoveJoyStick> MoveStick;
    Ref<UIPlayerHP> m_HpBar;
    Ref<DamageHit> m_damageHit;
    Ref<AishaFSM> m_Aisha;
    Ref<Camera> m_camera;
    std::optional<float> m_walkYaw;  // the camera's, when the walk began; none out of a walk
    Ref<Transform> _Transform;
    RoutineHandle runningRoutine;
    RoutineHandle m_zoom;
    Tween m_trapStun;

    Ref<SceneObject> powerAura;
    Ref<ParticleSystem> effectFootStep;
    Ref<ParticleSystem> effectBuffUp;
    Ref<ParticleSystem> effectPoison;
    Ref<ParticleSystem> effectHeal;
    Ref<ParticleSystem> effectUp;
    Ref<SceneObject> effectAuotShield;
    Ref<SceneObject> effectDebuffDefence;
    Ref<SceneObject> effectHit;
    Ref<SceneObject> InvincibleAura;
    Ref<SceneObject> fxCharge;
    Ref<SceneObject> fxChargelightBlast;
    Ref<SceneObject> fx_Swirl;
    std::array<Ref<SceneObject>, 4> fx_AishaBuff;
    Ref<SceneObject> fx_Rolling;
    Ref<SceneObject> fx_SwirlVertical;
    Ref<SceneObject> fx_Screw;
    Ref<SceneObject> fx_SwordWave;
    Ref<SceneObject> fx_SwordAssasin;
    Ref<SceneObject> fx_IilSum;
    Ref<SceneObject> fxSpecialSkill;
    Ref<FxSlasApro> m_slashApro;
    AssetReference<> m_AssetRefSlash;

    Ref<SkinnedMeshRenderer> skinMesh;
    std::vector<Ref<SceneObject>> objWeapon;  // by render id
    Ref<SceneObject> objPickax;
    Ref<SceneObject> objLeftGun;
    Ref<SceneObject> objRighttGun;
    Ref<GunFireEffect> LeftGunFire;
    Ref<GunFireEffect> RightGunFire;
    Ref<Transform> TrFire;
    Ref<Transform> TrDrop;
    Ref<Transform> m_trHitPos;
    Ref<Transform> m_TrSlash;

    float ViewAngle = 0.0f;
    float ViewDistance = 0.0f;
    float HitSphere = 0.0f;
    LayerMask TargetMask;
    std::array<Ref<Collider>, 5> collders;
    Ref<Monster> targetFinish;

    float footStepDelayTime = 0.185f;
    float fAishaDistance = 8.0f;  // she is too far when the squared distance exceeds 2 to this power
    float AttackDelay = 0.25f;
    bool IsInvincble = false;  // the protection from death is used up

    // Game times.
    float footStepLoopTime = 0.0f;
    float AttackTime = 0.0f;
    float m_StunDelayTime = 30.0f;
    float m_fPoisionTime = 0.0f;
    float m_fBleedingTime = 0.0f;
    float fInvincible = 0.0f;
    float YasuoAttackDelay = 0.0f;
    float m_ThrowAttackDelay = 0.0f;

    WeaponClassType eClassType = WeaponClassType::Gladiator;
    int m_prevWeaponId = 0;
    int AniWeaponType = 0;
    float fAniTypeIdleValue = 0.0f;
    float m_AniFinishID = 0.0f;
    float m_AddSpecialDamage = 0.0f;
    eSKILLACTIVE m_eActiveSkill = eSKILLACTIVE::SMASH;
    Fx_Pool::EffectType m_eSplash = Fx_Pool::EffectType::Max;
    eItemPassive m_eSplashPassive = eItemPassive::MAGIC_SHIELD_PFIRE;
};

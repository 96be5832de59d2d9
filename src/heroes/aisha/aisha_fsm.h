#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "foundation/base/scene_component.h"
#include "heroes/effects/fx_pool.h"
#include "platform/animation/animation_id.h"

class Animator;
class AproPlayer;
class BodySolver;
class CameraMove;
class CharacterMoveJoyStick;
class NavAgent;
class ParticleSystem;
class SkinnedMeshRenderer;
class TargetMarker;

/// The companion. On her own she follows the fighter, holds his hand and shoots; the joystick can steer her instead.
/// She cannot die: hits on her drain the curse gauge. Distances are squared.
class AishaFSM : public SceneComponent {
public:
    enum class StateType {
        eIDLE,
        eRUNE,
        eCOWERING,
        eMOVE,
        eSTORY,
        eBATTLEMOVE,
        eCHASE,
        eTIMEATTACK,
        eATTACKSERCH,
        eMAGICCASTING,
        eCALL,
        eDROP,
        eATTACKFIRE,
        eSleep,
        eSPECIAL
    };
    enum class TYPE_MAGIC { eNORMAL, eFIRE, eICE, eLIGHTING, eSTORM };
    enum class STATE_DROP_RUNE { eNONE = -1, eRUNE_1, eRUNE_2, eRUNE_3, eRUNE_4, eRUNE_5 };

    static constexpr std::string_view strSkinPath = "heroes/aisha/AishaSkin_{0}";
    static constexpr const char* strAniMagicCasting = "MagicCasting";
    static constexpr const char* strSpecial = "Buff";

    static void Describe(Schema<AishaFSM>& schema);

    // Life cycle and walking (aisha_fsm.cpp).
    /// Loads her skin; then shows her and starts her routine.
    void Active();
    void InActive() { SetActive(false); }
    void SetSkinChange();
    void ChangeState(StateType state);
    /// The hand button: joins or parts hands when he is near. 0.8 when hands were joined, else 0.
    float TrackingHold();
    /// The hand button would reach her, were she nearer: her hands are free and she is in the run.
    bool IsBeyondHandReach() const;
    void TrackingHold(bool isHandHold);
    void MovePlay(const Vector3& rot);
    void LookAt(Ref<Transform> tr);
    void SetAniMove(float speed);
    float Distance(const Vector3& target) const;
    void SetPathFinderLowQulity();
    void SetPathFinderNone();

    // Scripted scenes (aisha_fsm_story.cpp).
    /// One frame of a scripted walk; true on arrival, and at once without a waypoint.
    bool StoryMove(Ref<Transform> tr, float speed);
    void MoveStoryStart(Ref<Transform> tr);
    void MoveStoryEnd() { Curstate = StateType::eIDLE; }
    void SetPosition(Ref<Transform> tr);
    void PlaySturn(bool isSturn);
    void Gesture();
    void GestureEnd();
    void GestureKneelIdle();
    /// Only `Active` wakes her again.
    void GestureSleep();
    void GestureChairEat();
    void GestureAttack();
    void GestureKick();
    void ActiveEffect();
    void ActiveWeapon();
    void ActiveRune(bool isActive, Ref<SceneObject> go);
    void RuneEvent() {}
    void SetRuneDrop(int index);
    void ClearRunePose();
    bool IsDrop() const;
    STATE_DROP_RUNE GetDropRune() const { return eSTATE_RUNE; }

    // Fighting (aisha_fsm_combat.cpp).
    void OnHit(Ref<Transform> target);
    void SoulVamp();
    void ActiveHell();
    void ActiveMagicArrow();
    bool IsAishaPoisonRecovery() const;
    Ref<Transform> FindVisibleTargets();

    // Clip events.
    void OnAniAttack();
    void OnAniAttackCritical();
    void OnAniMagicFire();
    void OnAniFireArrowShower();
    void OnAniArrowShowerEnd();
    void OnAniSpecialAttack();
    void OnAniStormShot();
    void OnAniAirScrewAttack();
    void OnAniEventKick();
    void OnAniEnd();

    Ref<Transform> getTrFirePos() const { return m_trFirePos; }
    Ref<Transform> IkHand() const { return m_IKHand; }
    Ref<NavAgent> getPathFinder() const { return pathFinder; }
    Ref<TargetMarker> getIndicator() const { return indicatorTarget; }
    bool isEventMove() const { return m_IsEventMove; }
    /// Whether the hand button would join hands from where the heroes stand.
    bool IsWithinHandReach() const { return m_Apro && DistanceToApro() < HandRadius; }
    void isEventMove(bool value) { m_IsEventMove = value; }
    bool setAutoPlay() const { return IsAutoPlay; }
    void setAutoPlay(bool value) { IsAutoPlay = value; }

    StateType Curstate = StateType::eIDLE;
    STATE_DROP_RUNE eSTATE_RUNE = STATE_DROP_RUNE::eNONE;
    Ref<NavAgent> pathFinder;
    Ref<Transform> m_IKHand;
    bool IsBow = false;
    bool m_IsEventMove = false;  // a scene has taken her over, so she does not walk back to him by herself
    bool IsAutoPlay = true;      // false while the joystick steers her

private:
    static constexpr const char* strMeteorShower = "MeteorShower";
    static constexpr const char* strArrowFireShower = "ArrowShowerShooting";
    static constexpr const char* strGirl_Attack = "Girl_Attack";

    static constexpr AnimationId bTimeAttack = "bTimeAttack";
    static constexpr AnimationId m_fSpeed = "fSpeed";
    static constexpr AnimationId m_IsRune = "IsRune";
    static constexpr AnimationId bGesutre = "bGesutre";
    static constexpr AnimationId bBattle = "bBattle";
    static constexpr AnimationId bDrop = "Drop";
    static constexpr AnimationId Heal = "Heal";
    static constexpr AnimationId m_Ilde = "IdleWalk";

    static constexpr float kStandStill = -1.0f;  // the walk blend while she aims, casts or is spent
    static constexpr float kMagicRollSeconds = 30.0f;

    void Awake() override;
    void Start() override;
    void OnDisable() override { runningRoutine.Stop(); }

    void LoadSkin(Callback<> then);
    Routine IUpdate();
    void StepOnHerOwn();
    void StepWithStickAtRest();
    void Idle();
    void Follow();
    void Chase();
    void Call();
    void BattleMove();
    void MoveDrop();
    void WalkTo(const Vector3& destination);
    void MatchPace(float remaining);
    float DistanceToApro() const;
    Vector3 BesideApro() const;
    bool IsHoldingHands() const;
    bool AreHandsBusy() const;
    void JoinHands();
    void PartHands();
    void LetGo();
    void HideCasting();

    void ChooseMagic();
    void IdleController();
    void AttackSearch();
    void AttackSearachController();
    bool RollMagic();
    bool AimAtNearest();
    void AttackFire();
    void MagicCasting();
    void BeginCast();
    void SpecialAttack();
    Ref<SceneObject> GetArrow();
    void Shoot(Ref<SceneObject> arrow);
    void ShootFromBow(Fx_Pool::EffectType kind);

    Ref<SceneObject> objRuneShiedWater;
    StateType prevState = StateType::eIDLE;
    TYPE_MAGIC eTYPE_MAGIC = TYPE_MAGIC::eNORMAL;
    Ref<BodySolver> bipedIk;  // enabled exactly while they hold hands
    Ref<AproPlayer> m_Apro;
    Ref<SceneObject> objBow;
    std::array<Ref<SceneObject>, 2> objWeapos;  // plain, and with a magic kind
    std::array<Ref<SceneObject>, 5> objSoulItem;
    Ref<ParticleSystem> effectCastFire;
    Ref<SceneObject> effectCastAura;
    Ref<ParticleSystem> effectQuest;
    Ref<Transform> m_TrArrowFirePos;
    Ref<Transform> m_trFirePos;
    Ref<SceneObject> objFxArrowSkill;
    Ref<SceneObject> objFxActiveBurst;
    Ref<Transform> TrMeteoShower;
    Ref<SkinnedMeshRenderer> skinMesh;
    Ref<Animator> m_Animator;
    Vector3 m_destination;
    Ref<TargetMarker> indicatorTarget;
    Ref<CameraMove> m_camera;
    Ref<CharacterMoveJoyStick> MoveStick;
    RoutineHandle runningRoutine;
    float HandRadius = 6.0f;
    float fMoveSpeed = 7.0f;
    std::array<float, 2> hitMessage{95.0f, 15.0f};  // weights: silent, a spoken line
    float m_fdelayCritical = 2.0f;
    float m_fdelayAttackTime = 0.8f;
    float m_fStartAttackTime = 0.0f;
    int m_MagicArrowCount = 0;
    float fAttackRadius = 10.0f;
    std::array<Ref<Collider>, 10> colider;
    float m_curSpeed = 0.0f;
    float m_MagicRandTime = 0.0f;
    float m_MagicAniChargetTime = 0.0f;
    int64_t m_storyWalksUntilFrame = 0;
};

/*
 * Moves and animates Aisha, who accompanies the fighter m_Apro, as a state machine. Active fetches
 * the fighter and starts IUpdate, which takes one step a frame: that of Curstate on auto play,
 * MovePlay while the stick is pushed, or one of a smaller set while it rests. The following states
 * work out the agent's speed from the path that remains and hand it to the animator as well.
 * Holding hands is no state of its own but the enabled flag of bipedIk, which JoinHands and
 * PartHands switch together with Curstate.
 */
#include "heroes/aisha/aisha_fsm.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/camera/camera_move.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/account/account_data.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"
#include "heroes/apro/apro_player.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/limb_solver.h"
#include "platform/indicator/indicator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"

namespace {

using HandState = CommonDefine::HandState;

constexpr uint32_t kBowGoods = 46;
constexpr float kHandsJoined = 0.8f;
constexpr float kBesideHim = 1.0f;  // metres across the screen from him, hand in hand
constexpr float kScreenMargin = 0.05f;

// Squared distances to the fighter.
constexpr float kTooFar = 8.0f;
// The gap to kTooFar keeps her from starting and stopping in turn: she sets off beyond 8, about
// 2.8 metres, and Call ends at 5, about 2.2 metres.
constexpr float kNearEnough = 5.0f;
constexpr float kNearEnoughWithRune = 0.7f;

// What is left of her path, in metres, and how her speed answers to it, a frame.
constexpr float kAtHisHeels = 1.0f;
constexpr float kFallingBehind = 1.15f;
constexpr float kFollowSpeed = 7.0f;
constexpr float kFollowStep = 0.5f;
constexpr float kCallSpeed = 6.0f;
constexpr float kCallStep = 0.8f;
constexpr float kBrakeStep = 1.0f;

}  // namespace

void AishaFSM::Describe(Schema<AishaFSM>& schema) {
    schema.Required("objRuneShiedWater", &AishaFSM::objRuneShiedWater);
    schema.Required("pathFinder", &AishaFSM::pathFinder);
    schema.Required("objBow", &AishaFSM::objBow);
    schema.Required("objWeapos", &AishaFSM::objWeapos);
    schema.Required("objSoulItem", &AishaFSM::objSoulItem);
    schema.Required("effectCastFire", &AishaFSM::effectCastFire);
    schema.Required("effectCastAura", &AishaFSM::effectCastAura);
    schema.Required("effectQuest", &AishaFSM::effectQuest);
    schema.Required("m_TrArrowFirePos", &AishaFSM::m_TrArrowFirePos);
    schema.Required("m_trFirePos", &AishaFSM::m_trFirePos);
    schema.Required("objFxArrowSkill", &AishaFSM::objFxArrowSkill);
    schema.Required("objFxActiveBurst", &AishaFSM::objFxActiveBurst);
    schema.Required("TrMeteoShower", &AishaFSM::TrMeteoShower);
    schema.Required("skinMesh", &AishaFSM::skinMesh);
    schema.Required("indicatorTarget", &AishaFSM::indicatorTarget);
    schema.Required("m_IKHand", &AishaFSM::m_IKHand);
    schema.Optional("eTYPE_MAGIC", &AishaFSM::eTYPE_MAGIC);
    schema.Command("OnAniAttack", &AishaFSM::OnAniAttack);
    schema.Command("OnAniAttackCritical", &AishaFSM::OnAniAttackCritical);
    schema.Command("OnAniMagicFire", &AishaFSM::OnAniMagicFire);
    schema.Command("OnAniFireArrowShower", &AishaFSM::OnAniFireArrowShower);
    schema.Command("OnAniArrowShowerEnd", &AishaFSM::OnAniArrowShowerEnd);
    schema.Command("OnAniSpecialAttack", &AishaFSM::OnAniSpecialAttack);
    schema.Command("OnAniStormShot", &AishaFSM::OnAniStormShot);
    schema.Command("OnAniAirScrewAttack", &AishaFSM::OnAniAirScrewAttack);
    schema.Command("OnAniEventKick", &AishaFSM::OnAniEventKick);
    schema.Command("OnAniEnd", &AishaFSM::OnAniEnd);
}

void AishaFSM::Awake() {
    m_Animator = GetComponent<Animator>();
    bipedIk = GetComponent<BodySolver>();
}

void AishaFSM::Start() {
    Curstate = StateType::eIDLE;
    // This flag is what IsHoldingHands reads, so she starts with her hands free.
    bipedIk->enabled(false);
    objRuneShiedWater->SetActive(false);
    m_camera = InGameManager::Instance()->GameCamera;
    // A cut-scene has no HUD.
    if (const Ref<UIGameManager> hud = UIGameManager::Instance_noneCreate()) MoveStick = hud->joyStick;
}

// The loop begins once the skin load has reported back, even if it failed. Any earlier loop is
// stopped first, so that a second call does not leave two of them stepping her in the same frame.
void AishaFSM::Active() {
    LoadSkin(Bind(this, [this] {
        SetActive(true);
        runningRoutine.Stop();
        runningRoutine = StartRoutine(IUpdate());
    }));
    m_Apro = InGameManager::Instance()->m_Player;
    GetComponent<BodySolver>()->target(m_Apro->GetIKHand());
    m_MagicRandTime = Clock::time() + kMagicRollSeconds;
    IsBow = UserData::User().dicMakeData.contains(kBowGoods);
    objBow->SetActive(IsBow);
    ChooseMagic();
}

void AishaFSM::SetSkinChange() {
    LoadSkin(nullptr);
}

void AishaFSM::LoadSkin(Callback<> then) {
    content::LoadAsync<Mesh>(fmt::format(strSkinPath, UserData::User().SkinAisha))
        .OnCompleted(Bind(this, [this, then](const Operation<Asset<Mesh>>& load) {
            if (load.Succeeded()) skinMesh->sharedMesh(load.result());
            load.Release();
            then();
        }));
}

// Remembers the state she leaves. Chase, MovePlay, JoinHands and PartHands can set Curstate
// directly, and prevState then stays as it was.
void AishaFSM::ChangeState(StateType state) {
    prevState = std::exchange(Curstate, state);
}

Routine AishaFSM::IUpdate() {
    while (!InGameManager::Instance()->isGameOver) {
        if (IsAutoPlay) {
            StepOnHerOwn();
        } else if (MoveStick && MoveStick->MoveFlag) {
            MovePlay(MoveStick->rot);
        } else {
            StepWithStickAtRest();
        }
        co_await YieldInstructionCache::WaitForEndOfFrame;
    }
    // Nobody steers her from here on, so she must not be left running on the spot.
    pathFinder->speed(0.0f);
    SetAniMove(0.0f);
}

// States without a case, such as eSleep and eTIMEATTACK, take no step and last until something
// else changes Curstate.
void AishaFSM::StepOnHerOwn() {
    switch (Curstate) {
        case StateType::eIDLE: return Idle();
        case StateType::eRUNE: return RuneEvent();
        case StateType::eMOVE: return Follow();
        case StateType::eBATTLEMOVE: return BattleMove();
        case StateType::eCHASE: return Chase();
        case StateType::eATTACKSERCH: return AttackSearch();
        case StateType::eMAGICCASTING: return MagicCasting();
        case StateType::eCALL: return Call();
        case StateType::eDROP: return MoveDrop();
        case StateType::eATTACKFIRE: return AttackFire();
        case StateType::eSPECIAL: return SpecialAttack();
        default: return;
    }
}

// Covers fewer states than StepOnHerOwn: a call, a chase or a rune event makes no progress here.
// MovePlay leaves her in eMOVE, which shares the idle step, so that is where she lands when the
// stick is let go.
void AishaFSM::StepWithStickAtRest() {
    if (Clock::frame() < m_storyWalksUntilFrame) return;
    switch (Curstate) {
        case StateType::eIDLE:
        case StateType::eMOVE:
        case StateType::eDROP: return IdleController();
        case StateType::eATTACKSERCH: return AttackSearachController();
        case StateType::eMAGICCASTING: return MagicCasting();
        case StateType::eATTACKFIRE: return AttackFire();
        default: return;
    }
}

void AishaFSM::Idle() {
    // A scripted walk sets her speed every frame, before or after this; standing her still would stall the scene.
    if (Clock::frame() < m_storyWalksUntilFrame) return;
    pathFinder->speed(0.0f);
    // While this is true she neither looks for a target nor follows him: she stays in eIDLE and
    // only her animation changes. In battle a drop still comes first.
    const bool spent = UserData::IsRecoveryAishaHp();
    if (MonsterManager::Instance()->IsBattle && IsBow) {
        if (IsDrop()) return ChangeState(StateType::eDROP);
        m_Animator->SetBool(bBattle, !spent);
        return spent ? SetAniMove(kStandStill) : ChangeState(StateType::eATTACKSERCH);
    }
    m_Animator->SetBool(bBattle, false);
    SetAniMove(0.0f);
    if (m_IsEventMove || IsHoldingHands() || DistanceToApro() <= kTooFar) return;
    return spent ? SetAniMove(kStandStill) : ChangeState(StateType::eCALL);
}

void AishaFSM::Follow() {
    SetAniMove(pathFinder->speed());
    LookAt(m_Apro->transform());
    const float remaining = pathFinder->remainingDistance();
    if (remaining < kAtHisHeels) {
        pathFinder->speed(std::max(pathFinder->speed() - kBrakeStep, 0.0f));
    } else {
        MatchPace(remaining);
        // The hands part only when both her path and the direct distance are too long. This comes
        // after MatchPace, which would otherwise raise the speed that PartHands has just set to 0.
        if (remaining > kFallingBehind && DistanceToApro() > kTooFar) PartHands();
    }
    WalkTo(BesideApro());
}

// On his heels she would stand between him and the camera whenever he walks up the screen, and hide him: hand in hand
// she keeps to his side as the camera sees it, the side she is on.
Vector3 AishaFSM::BesideApro() const {
    const Vector3 him = m_Apro->_position();
    if (!m_camera) return him;
    const Vector3 across = math::Normalized(math::Flat(m_camera->transform()->right()));
    // The sign of the dot product tells her side: 0.3 metres to his left gives -0.3, so her goal
    // lies 1 metre to his left. Exactly in line gives 0, which counts as the right.
    const float side = glm::dot(_position() - him, across) < 0.0f ? -1.0f : 1.0f;
    return him + across * (side * kBesideHim);
}

void AishaFSM::Chase() {
    if (IsHoldingHands()) return ChangeState(StateType::eMOVE);
    SetAniMove(pathFinder->speed());
    LookAt(m_Apro->transform());
    if (DistanceToApro() <= kTooFar) {
        pathFinder->speed(0.0f);
        Curstate = StateType::eIDLE;
        return;
    }
    if (const float remaining = pathFinder->remainingDistance(); remaining < kAtHisHeels) {
        pathFinder->speed(0.0f);
    } else {
        MatchPace(remaining);
    }
    WalkTo(m_Apro->_position());
}

// Beyond 1.15 metres she gains 0.5 every frame. Nearer than that the speed settles around 7: from
// 8 it goes to 7.5, 7 and 6.5, and then back up to 7.
void AishaFSM::MatchPace(float remaining) {
    const float speed = pathFinder->speed();
    if (remaining > kFallingBehind) {
        pathFinder->speed(speed + kFollowStep);
    } else {
        pathFinder->speed(speed < kFollowSpeed ? kFollowSpeed : speed - kFollowStep);
    }
}

void AishaFSM::Call() {
    if (IsHoldingHands()) return ChangeState(StateType::eMOVE);
    const float speed = pathFinder->speed();
    if (DistanceToApro() <= kNearEnough) {
        SetAniMove(speed);
        return ChangeState(IsDrop() ? StateType::eDROP : StateType::eIDLE);
    }
    LookAt(m_Apro->transform());
    if (pathFinder->remainingDistance() < kAtHisHeels) {
        pathFinder->speed(std::max(speed - kBrakeStep, 0.0f));
    } else if (speed < kCallSpeed) {
        // From rest she gains 0.8 a frame: the seventh brings 5.6, still below 6, so the eighth
        // takes her to 6.4, where she stays until she brakes.
        pathFinder->speed(speed + kCallStep);
    }
    SetAniMove(pathFinder->speed());
    WalkTo(m_Apro->_position());
}

void AishaFSM::MoveDrop() {
    pathFinder->speed(0.0f);
    if (eSTATE_RUNE != STATE_DROP_RUNE::eNONE) m_Animator->SetBool(bDrop, true);
    SetAniMove(0.0f);
    if (DistanceToApro() > kNearEnoughWithRune) ChangeState(StateType::eCALL);
}

void AishaFSM::BattleMove() {
    constexpr float kSpeed = 1.5f;
    constexpr float kWalkBlend = 2.0f;
    constexpr float kStride = 5.0f;
    pathFinder->speed(kSpeed);
    SetAniMove(kWalkBlend);
    // m_destination is an offset here, not a point. As it is added to her current position every
    // frame, the goal moves ahead of her and she does not arrive; the state has to be ended from
    // elsewhere.
    WalkTo(_position() + kStride * m_destination);
}

void AishaFSM::MovePlay(const Vector3& rot) {
    Curstate = StateType::eMOVE;
    // The agent's route is dropped, since it would pull her against the stick. Her heading is
    // relative to the camera: with the camera turned to 90 degrees and the stick at 30 she faces
    // 120, and then walks forward along that.
    pathFinder->ResetPath();
    SetAniMove(fMoveSpeed);
    transform()->eulerAngles({rot.x, m_camera->transform()->eulerAngles().y + rot.y, rot.z});
    transform()->Translate(math::kForward * fMoveSpeed * Clock::deltaTime());

    const Vector3 seen = m_camera->getWordToViewPoint(_position());
    // Keeps her on the screen after the step: a viewport x of 0.98 becomes 0.95. The depth z is
    // passed through unchanged, because the way back to a world position needs it.
    const Vector3 kept(glm::clamp(Vector2(seen), kScreenMargin, 1.0f - kScreenMargin), seen.z);
    if (kept != seen) _position(m_camera->getViewportToWorldPoint(kept));
}

// Aiming under the joystick stops her agent, and it must not stay stopped once she walks by herself again.
void AishaFSM::WalkTo(const Vector3& destination) {
    pathFinder->isStopped(false);
    pathFinder->SetDestination(destination);
}

// Toggles the hands and returns kHandsJoined only when they have just been joined; a refusal and a
// letting go both return 0. The fighter is fetched here if need be, because this can be called
// before Active has done so.
float AishaFSM::TrackingHold() {
    if (!m_Apro) m_Apro = InGameManager::Instance()->m_Player;
    if (AreHandsBusy() || !_activeInHierarchy() || !IsWithinHandReach()) return 0.0f;
    if (IsHoldingHands()) {
        LetGo();
        return 0.0f;
    }
    JoinHands();
    m_destination = {Utility::RandValue(-0.2f, 0.2f), 0.0f, Utility::RandValue(0.5f, 1.0f)};
    m_Animator->SetBool(m_IsRune, false);
    WalkTo(m_Apro->_position());
    m_IsEventMove = false;
    return kHandsJoined;
}

// True only when distance is the one thing that keeps her from taking his hand, not when she is
// busy or inactive.
bool AishaFSM::IsBeyondHandReach() const {
    return m_Apro && !AreHandsBusy() && _activeInHierarchy() && !IsWithinHandReach();
}

// Sets the hands to the wanted state instead of toggling them, and does not test the reach, so
// they can be joined from any distance.
void AishaFSM::TrackingHold(bool isHandHold) {
    if (AreHandsBusy() || !_activeInHierarchy()) return;
    isHandHold ? JoinHands() : LetGo();
}

void AishaFSM::JoinHands() {
    if (UserData::IsEquipAishaBuff(eAISHABUFF::RecoveryPosion)) m_Apro->RecoveryDebuff();
    HideCasting();
    InGameManager::Instance()->ChangeHandState(HandState::HandHold);
    bipedIk->enabled(true);
    Curstate = StateType::eMOVE;
}

// Follow calls this alone when she falls behind; LetGo also hides the casting effects and resets
// her walk animation.
void AishaFSM::PartHands() {
    InGameManager::Instance()->ChangeHandState(HandState::Handloose);
    pathFinder->speed(0.0f);
    bipedIk->enabled(false);
    Curstate = StateType::eIDLE;
}

void AishaFSM::LetGo() {
    HideCasting();
    SetAniMove(0.0f);
    PartHands();
}

void AishaFSM::HideCasting() {
    effectCastAura->SetActive(false);
    effectCastFire->object()->SetActive(false);
}

bool AishaFSM::IsHoldingHands() const {
    return bipedIk && bipedIk->enabled();
}

// In these states both forms of TrackingHold leave her alone, because joining or parting hands
// would overwrite Curstate and so cut the state short.
bool AishaFSM::AreHandsBusy() const {
    return Curstate == StateType::eRUNE || Curstate == StateType::eSleep || Curstate == StateType::eTIMEATTACK;
}

void AishaFSM::LookAt(Ref<Transform> tr) {
    // The target is taken at her own height, so that she only turns and does not tilt when he
    // stands higher or lower.
    if (tr) transform()->LookAt({tr->position().x, _position().y, tr->position().z});
}

void AishaFSM::SetAniMove(float speed) {
    m_curSpeed = speed;
    m_Animator->SetFloat(m_fSpeed, speed);
}

// The result is compared with the squared limits at the top, so a limit given in plain metres does
// not fit it.
float AishaFSM::Distance(const Vector3& target) const {
    return Utility::Distance(target, _position());
}

float AishaFSM::DistanceToApro() const {
    return Distance(m_Apro->_position());
}

void AishaFSM::SetPathFinderLowQulity() {
    pathFinder->avoidance(AvoidanceQuality::Low);
}

void AishaFSM::SetPathFinderNone() {
    pathFinder->avoidance(AvoidanceQuality::None);
}

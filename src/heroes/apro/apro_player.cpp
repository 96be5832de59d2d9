/*
 * Drives the fighter frame by frame and keeps his state. `IUpdate` waits in turn for a hit-stop,
 * the leash to the companion and the slide of the present state, so while one of them runs the
 * rest of the loop stands still. `ChangeState` undoes what the state being left had set up,
 * whether it ended by itself or was cut short. `SlowMotion` merely leaves a request for the loop
 * to serve, and stopping the loop must therefore release the hit-stop and the walk-back flag too.
 */
#include "heroes/apro/apro_player.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/device/localize_manager.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_support.h"
#include "heroes/effects/fx_slas_apro.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster_manager.h"
#include "platform/animation/limb_solver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"

using namespace apro;

namespace {

constexpr int kTweenCapacity = 200;
constexpr int kSequenceCapacity = 50;
constexpr float kRecoilSeconds = 0.5f;
constexpr float kEvadeSeconds = 0.35f;
constexpr float kWalkBackSpeed = 2.0f;
constexpr float kWalkBackSeconds = 0.8f;
// An exponent, not a length: 2 to the 8th is 256, the square of 16, so he turns back when she is
// more than 16 units away.
constexpr float kDefaultLeash = 8.0f;
// 2 to this power is beyond the range of a float, so no distance exceeds it and the leash never
// pulls.
constexpr float kEndlessLeash = 99999.0f;
constexpr std::string_view kFinishDash = "FinishMove";

}  // namespace

void AproPlayer::Awake() {
    _Transform = transform();
}

void AproPlayer::Start() {
    ChangeState(PlayerState::IDLE);
    tween::Reserve(kTweenCapacity, kSequenceCapacity);
}

void AproPlayer::OnDisable() {
    EndHitStop();
    // His animator forgets its clip, and with it the event that would end the action.
    if (!scene::IsUnloading()) EndAction(PlayerState::IDLE);
}

void AproPlayer::Active() {
    LoadSkin(Bind(this, [this] {
        object()->SetActive(true);
        m_prevWeaponId = UserData::GetWeapon()->RenderID;
        SetEquipType();
        SetSpeed(kNormalSpeed);
        SetActiveSkill();
        StartUpdateRoutine();
    }));

    // Loads apart from the skin and may arrive later, so the swings test `m_slashApro` before they
    // play it.
    if (!m_slashApro && m_AssetRefSlash) {
        m_AssetRefSlash.InstantiateAsync({.parent = m_TrSlash})
            .OnCompleted(Bind(this, [this](const Operation<Ref<SceneObject>>& load) {
                if (!load.result()) return;
                m_slashApro = load.result()->GetComponent<FxSlasApro>();
                m_slashApro->transform()->localPosition(math::kZero);
                m_slashApro->SetSlash();
            }));
    }

    if (const Ref<SceneObject> charge = Fx_Pool::Instance()->GetInstanceObject(Effect::Fx_Charge)) {
        charge->transform()->SetParent(transform());
        charge->transform()->position(fxCharge->transform()->position());
        fxCharge = charge;
    }
}

void AproPlayer::InActive() {
    object()->SetActive(false);
    ShowHpBar(false);
}

void AproPlayer::SetInit(Ref<AishaFSM> aisha, Ref<CharacterMoveJoyStick> joyStick, Ref<UIPlayerHP> playerHp,
                         Ref<DamageHit> autoAni) {
    UserData::PlayerInit();
    MoveStick = joyStick;
    m_HpBar = playerHp;
    m_HpBar->Init();
    m_damageHit = autoAni;
    m_Aisha = aisha;
    limIk->target(aisha->m_IKHand);
    SetIKHandValue(0.0f);
    m_camera = Camera::Main();
    if (!pathFinder) pathFinder = GetComponent<NavAgent>();
    objLeftGun->SetActive(false);
    objRighttGun->SetActive(false);
    AishaLoopBuff();
    SetSplashSkill();
}

void AproPlayer::StartUpdateRoutine() {
    // Ends the former loop first: two of them would move him twice a frame and tick his ailments
    // twice.
    StopUpdateRoutine();
    runningRoutine = StartRoutine(IUpdate());
}

void AproPlayer::StopUpdateRoutine() {
    runningRoutine.Stop();
    m_isFetchingAisha = false;  // a walk back cut short ends here
    EndHitStop();
}

bool AproPlayer::IsGameOver() const {
    return UserData::HP() <= 0.0f;
}

// Rests on the order of the enum: IDLE to BLOCK are 1 to 4, so None (0) and COUNTER (5) both count
// as event actions. A state inserted among them changes when he may strike or be struck.
bool AproPlayer::IsEventAction() const {
    return m_curState < PlayerState::IDLE || m_curState > PlayerState::BLOCK;
}

void AproPlayer::ChangeState(PlayerState state) {
    if (m_curState == state || m_curState == PlayerState::DIE) return;
    // The new state is already in place while the old one is tidied up, so the cases name the
    // state that is left and `state` the one that follows.
    switch (std::exchange(m_curState, state)) {
        case PlayerState::MOVE:
            if (m_IsAutoPlay) pathFinder->speed(0.0f);
            m_walkYaw.reset();
            break;
        case PlayerState::FINISH:
            StopRoutine(kFinishDash);
            // The game over has a zoom of its own.
            if (state == PlayerState::DIE) m_zoom.Stop();
            // `OnAniEventEnd` goes on to MOVE only after its own zoom out, so that change must not
            // start a second one.
            if (state != PlayerState::DIE && state != PlayerState::MOVE) ZoomOut(nullptr);
            break;
        case PlayerState::AirBornAttack:
        case PlayerState::Wait:
            // AirBornAttack passes into Wait with the monsters still caught; they are let go on
            // the way to any other state.
            if (state != PlayerState::Wait) ReleaseAirBorn();
            break;
        case PlayerState::ActiveSkill:
        case PlayerState::Burst:
            fx_Rolling->SetActive(false);
            fx_SwirlVertical->SetActive(false);
            SetPathFinderLowQulity();
            break;
        // `OnAniThrowWeapon` hides the weapon, and a throw cut short would leave him without it.
        case PlayerState::DrawAttack: WeaponVisible(); break;
        case PlayerState::TrapHit: m_trapStun.Kill(); break;
        default: break;
    }
}

bool AproPlayer::WaitsForClip() const {
    switch (m_curState) {
        case PlayerState::FINISH:
        case PlayerState::AirBornAttack:
        case PlayerState::WallBound:
        case PlayerState::ActiveSkill:
        case PlayerState::DrawAttack:
        case PlayerState::Wait:
        case PlayerState::Burst: return true;
        default: return false;
    }
}

void AproPlayer::EndAction(PlayerState next) {
    if (WaitsForClip()) ChangeState(next);
}

void AproPlayer::Perform(AnimationId trigger) {
    m_Animator->ResetTriggers();
    m_Animator->SetTrigger(trigger);
}

void AproPlayer::PerformNow(AnimationId state) {
    if (m_curState == PlayerState::DIE) return;
    m_Animator->ResetTriggers();
    m_Animator->Play(state);
}

Routine AproPlayer::IUpdate() {
    while (!IsGameOver()) {
        if (IsSlowMotion) co_await HitFeel();

        // `fInvincible` is the game time at which the protection runs out, 0 for none. With 42 the
        // aura goes off in the first pass after 42 s, and the flag set here keeps the block from
        // running again.
        if (fInvincible > 0.0f && !IsInvincble && Clock::time() > fInvincible) {
            if (InvincibleAura) InvincibleAura->SetActive(false);
            IsInvincble = true;
        }
        if (m_curState != PlayerState::Story) {
            OnPoison();
            OnBleeding();
        }
        if (HasLostAisha()) co_await AishaComback(m_Aisha->transform());

        if (m_IsAutoPlay) {
            co_await IUpdateAuto();
        } else if (MoveStick && m_curState >= PlayerState::IDLE && m_curState <= PlayerState::ATTACK) {
            AnimatorMove(MoveStick->MoveFlag);
        } else if (MoveStick) {
            co_await TimedMove();
        }
        // Needed in every pass: a state with no slide returns at once, and the loop would spin
        // without yielding.
        co_await Wait::NextFrame();
    }
}

Routine AproPlayer::IUpdateAuto() {
    switch (m_curState) {
        case PlayerState::IDLE: AutoIdle(); break;
        case PlayerState::MOVE: AutoMove(); break;
        case PlayerState::ATTACK: AutoAttack(); break;
        default: co_await TimedMove();
    }
}

Routine AproPlayer::TimedMove() {
    switch (m_curState) {
        case PlayerState::BLOCK:
        case PlayerState::KNOCKBACK: co_await IKnockBackMove(vBackMovePos, kRecoilSeconds); break;
        case PlayerState::Evade: co_await IKnockBackMove(vBackMovePos, kEvadeSeconds); break;
        case PlayerState::KnockDown: co_await IKnockDownMove(vBackMovePos); break;
        case PlayerState::AirBornAttack: co_await IYasuoAttack(); break;
        case PlayerState::Wait: co_await Wait::NextFrame(); break;
        case PlayerState::GetUp:
            if (m_Animator->currentState().Is(AniParam::Ani_Idle)) ChangeState(PlayerState::IDLE);
            break;
        default: break;
    }
}

// Holds one request only; a second one before the loop gets to it replaces the delay and scale of
// the first.
void AproPlayer::SlowMotion(float delay, float value) {
    IsSlowMotion = true;
    fSlowDelay = delay;
    fTimeScaleValue = value;
}

Routine AproPlayer::HitFeel() {
    if (IsSlowMotion && !UIGameManager::Instance()->IsOpenPopup) {
        m_hitStop.Hold(fTimeScaleValue);
        // Real time, since game time is slowed by the hold: at a scale of 0.1 a wait of 0.5 game
        // seconds would last 5 real ones.
        co_await YieldInstructionCache::WaitForSecondsRealtime(fSlowDelay);
        EndHitStop();
    }
    // Drops a request refused because a popup is open, and any made during the freeze.
    IsSlowMotion = false;
}

void AproPlayer::EndHitStop() {
    if (!m_hitStop.held()) return;
    IsSlowMotion = false;
    // Only his own claim ends: a lesson or a choice that opened meanwhile keeps the game still.
    m_hitStop.Release();
}

void AproPlayer::AishaDistanceInfinity() {
    fAishaDistance = kEndlessLeash;
}

void AproPlayer::AishaDistanceDefault() {
    fAishaDistance = kDefaultLeash;
}

bool AproPlayer::HasLostAisha() {
    if (!m_Aisha || IsGameOver() || MonsterManager::Instance()->IsBattle) return false;
    if (InGameManager::Instance()->curHandState != CommonDefine::HandState::Handloose) return false;
    // More than a question: while the hands are loose outside battle, each call also takes the
    // hand's weight off the limb solver.
    limIk->positionWeight(0.0f);
    // Compares squares. Under the default leash 17 units give 289, above 256, and he goes; 15 give
    // 225 and he stays. While she is in eCHASE he stays as well.
    return Distance(m_Aisha->transform()->position()) > math::Exp2(fAishaDistance) &&
           m_Aisha->Curstate != AishaFSM::StateType::eCHASE;
}

// Does not wait until he reaches her: 0.8 s at speed 2 bring him about 1.6 units nearer, and the
// loop asks `HasLostAisha` again afterwards and may send him once more.
Routine AproPlayer::AishaComback(Ref<Transform> tr) {
    const Ref<UIGameManager> hud = UIGameManager::Instance();
    m_isFetchingAisha = true;
    ChangeState(PlayerState::Story);
    LookAt(tr);
    SetIdlePose(kStoryPose);
    pathFinder->speed(kWalkBackSpeed);
    pathFinder->isStopped(false);
    m_Animator->SetBool(AniParam::bMove, true);
    pathFinder->SetDestination(tr->position());
    hud->ActiveJoySick(false);
    hud->ShowDialog(LocalizeManager::Instance()->GetDescValue(strAishaHand), transform());

    co_await YieldInstructionCache::WaitForSeconds(kWalkBackSeconds);

    m_isFetchingAisha = false;
    pathFinder->isStopped(true);
    m_Animator->SetBool(AniParam::bMove, false);
    StoryEnd();
    hud->DialogHide();
    hud->ActiveJoySick(!IsGameOver());
}

void AproPlayer::LetGoOfAisha() const {
    if (m_Aisha) m_Aisha->TrackingHold(false);
}

void AproPlayer::Fx_Play(BuffFx_Effect fxBuff) {
    switch (fxBuff) {
        case BuffFx_Effect::Heal: effectHeal->Play(); return Sound("heal");
        case BuffFx_Effect::RuneBuff: effectBuffUp->Play(); return Sound("Buff");
        case BuffFx_Effect::Potion: effectHeal->Play(); return Sound("Potion");
        case BuffFx_Effect::ShieldUp:
            effectUp->object()->SetActive(true);
            effectUp->Play();
            return Sound("Buff_Up");
        case BuffFx_Effect::DebuffDefence: effectDebuffDefence->SetActive(true); return Sound("Buff_Up");
        case BuffFx_Effect::ChargeYellow: fxCharge->SetActive(true); return Sound("Charge");
        case BuffFx_Effect::ChargeBlue: fxChargelightBlast->SetActive(true); return Sound("Charge");
        case BuffFx_Effect::ADD_STAMINA: return Sound("Buff_Up");
    }
}

void AproPlayer::OnAniEventFinishMove() {
    // A repeated event starts the dash over instead of running two at once; the name lets
    // `ChangeState` stop it when the finisher ends.
    StopRoutine(kFinishDash);
    StartRoutine(FinishMove(), kFinishDash);
}

float AproPlayer::GetCurrentAnimatorTime(Ref<Animator> targetAnim) {
    // The whole part of the normalized time counts finished loops: 2.3 is the third round at 0.3,
    // and 0.3 is returned.
    return math::Repeat(targetAnim->currentState().normalizedTime, 1.0f);
}

Routine AproPlayer::IShakeCamera(float duration, float amount) {
    const Ref<Transform> eye = m_camera->transform();
    const Vector3 rest = eye->localPosition();
    for (; duration > 0.0f; duration -= Clock::deltaTime()) {
        // Offset from the rest position, not from the last frame's, so the camera does not wander
        // off.
        eye->localPosition(rest + Random().InsideUnitSphere() * amount);
        co_await Wait::NextFrame();
    }
    eye->localPosition(rest);
}

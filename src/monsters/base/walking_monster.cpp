/*
 * Supplies the moves that a monster's states are built from, and runs the routine that drives
 * them. Start prepares the states and then launches that routine, which in each frame runs the
 * subclass's Tick, ends a flash that is due, matches the gait to the ground covered and places the
 * gauge, until the game is over. Moves act through two partners that have to be kept in step: the
 * nav agent carries the body, and animator parameters choose what is shown. Slides and lunges move
 * the transform directly, so one is stopped before the next begins.
 */
#include "monsters/base/walking_monster.h"

#include "battle_ui/hud/ui_monster_hp.h"
#include "monsters/base/monster_support.h"
#include "monsters/monster_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

using namespace monsters;

namespace {

// Routines are stopped and started by these names, which is how a restart finds the one it
// replaces.
constexpr std::string_view kStepRoutine = "IFSM_PLAY";
constexpr std::string_view kSlideRoutine = "IBackMove";
constexpr AnimationId kPace = "fPace";
constexpr AnimationId kWindUp = "bWindUp";

constexpr float kFlashSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 10.0f;
constexpr float kLungeSeconds = 0.15f;
constexpr float kLeapSpeed = 8.0f;
constexpr float kLeapStopsShort = 0.6f;
constexpr float kDropActionSeconds = 0.2f;
constexpr float kCirclingDegreesPerFrame = 0.5f;
constexpr float kBlockEffectHeight = 2.0f;
constexpr float kPoisonFanDegrees = 35.0f;
// 256 is the square of 16, so the reach is 16 units.
constexpr float kBowReach = 256.0f;  // squared
constexpr float kFastestPace = 8.0f;
constexpr int kFlinchCount = 3;
constexpr int kFirmPriority = 0;
constexpr int kUsualPriority = 50;

}  // namespace

void WalkingMonster::Describe(Schema<WalkingMonster>& schema) {
    schema.Inherit<Monster>();
    schema.Required("skinnedMesh", &WalkingMonster::skinnedMesh);
    schema.Required("trFirePos", &WalkingMonster::trFirePos);
    schema.Optional("slashLine", &WalkingMonster::slashLine);
    schema.Optional("TrSmokePos", &WalkingMonster::TrSmokePos);
}

void WalkingMonster::RequireEvent(AnimationId state, std::string_view event) const {
    if (!GetComponent<Animator>()->machine()->EveryClipCalls(state, {event})) {
        Reject(fmt::format("every clip of the state {} must call {}", state.text, event));
    }
}

void WalkingMonster::Awake() {
    Monster::Awake();
    pathFinder = GetComponent<NavAgent>();
    materialPropertyBlock.SetColor("_Color", Color::White());
    // Read once, so a later change of the figure's scale does not reach MatchPace. The figure
    // needs a node named Root.
    m_figureScale = transform()->Find("**/Root")->worldScale().y;
}

void WalkingMonster::Start() {
    Monster::Start();
    // Set before the states are prepared, so that code run by FSM_init or OnStarted already sees a
    // started monster.
    m_hasStarted = true;
    m_camera = Camera::Main();
    FSM_init();
    OnStarted();
    RollFinishType();
    // Last, because the routine's Tick relies on the states and on whatever OnStarted has set up.
    RestartRoutine();
}

void WalkingMonster::OnDisable() {
    // The cleanup is for a monster that is switched off while its scene lives on.
    if (scene::IsUnloading()) return;
    StopSliding();
    EndFlash();
    SetInActiveHpGuage();
    if (const Ref<MonsterManager> manager = MonsterManager::Instance_noneCreate()) manager->AirBornRemove(this);
}

// Readies a used monster for another life. Neither the state nor the routine is touched: the
// caller sets the state and then calls RestartRoutine, as BossFSM::Refresh does.
void WalkingMonster::Revive() {
    HP = MaxHP();
    IsSkill = false;
    m_HpGuage->SetFillAmount(1.0f);
    m_HpGuage->object()->SetActive(true);
    pathFinder->enabled(true);
    boxCollider->enabled(true);
    // Triggers left from the last life are cleared before the spawn clip, or one of them could cut
    // it short.
    m_Animator->ResetTriggers();
    m_Animator->Play(AniParam::Ani_Spawn);
    RollFinishType();
}

void WalkingMonster::RollFinishType() {
    finishType = static_cast<FinishType>(Utility::RandValue(0, static_cast<int>(FinishType::Max)));
}

void WalkingMonster::RestartRoutine() {
    // Forgets the way from the old place to the new one. Otherwise a monster put down 20 units
    // away would seem to have run them in one frame, and its gait would jump to the cap.
    m_lastPosition = _position();
    // Two routines at once would tick the states twice a frame.
    StopRoutine(kStepRoutine);
    StartRoutine(IFSM_PLAY(), kStepRoutine);
}

Routine WalkingMonster::IFSM_PLAY() {
    // Once the game is over the loop is left for good, and only RestartRoutine brings the ticks
    // back.
    while (!InGameManager::Instance()->isGameOver) {
        Tick();
        if (m_isFlashing && Clock::time() > hitMatTime) {
            EndFlash();
            // A flinch that an action has ignored must not be made up for after it.
            m_Animator->ResetTrigger(AniParam::Hit);
        }
        MatchPace();
        // Placed after Tick, so that the gauge follows the moves that the state has just made.
        m_HpGuage->SetPos(_position() + math::kUp * pathFinder->height());
        co_await Wait::EndOfFrame();
    }
    EndFlash();
    OnGameOver();
}

// The gaits play as fast as the ground goes by, so that the feet keep their place on it.
void WalkingMonster::MatchPace() {
    // The exchange stores the new position even when the next line returns, so a skipped frame's
    // distance is not added to a later one. Height is ignored.
    const float distance = glm::length(math::Flat(_position() - std::exchange(m_lastPosition, _position())));
    // While the game stands still the frame time is zero and cannot be divided by.
    if (Clock::deltaTime() <= 0.0f || !_activeSelf()) return;
    // For example, 0.1 units in 0.02 seconds is a speed of 5, and a figure of scale 1.25 then
    // plays at pace 4, since its strides are longer.
    m_Animator->SetFloat(kPace, std::min(distance / Clock::deltaTime() / m_figureScale, kFastestPace));
}

void WalkingMonster::UpdateAvoidancePriority() {
    pathFinder->avoidancePriority(Apro->curState() == AproPlayer::PlayerState::MOVE ? kFirmPriority : kUsualPriority);
}

void WalkingMonster::Flash() {
    hitMatTime = Clock::time() + kFlashSeconds;
    m_isFlashing = true;
    skinnedMesh->SetPropertyBlock(materialPropertyBlock);
}

void WalkingMonster::EndFlash() {
    m_isFlashing = false;
    skinnedMesh->ClearPropertyBlock();
}

void WalkingMonster::OnFinishAddHit() {
    if (!IsDead()) m_Animator->Play(AniParam::Ani_FinishHit);
}

void WalkingMonster::OnKnockBack() {
    Monster::OnKnockBack();
    ShowBlock();
}

void WalkingMonster::ShowBlock() {
    Sound(strBlock);
    Show(Effect::Fx_HitBLock, _position() + math::kUp * kBlockEffectHeight);
}

// Asks the animator and not the state machine, so the answer follows the clip that is current.
bool WalkingMonster::IsStun() const {
    return m_Animator->currentState().Is(AniParam::Ani_STURN);
}

void WalkingMonster::PlayStun() {
    m_Animator->Play(AniParam::Ani_STURN);
}

void WalkingMonster::Flinch() {
    m_Animator->SetTrigger(AniParam::Hit);
}

void WalkingMonster::FlinchAtRandom() {
    // The variant is set before the trigger, so that it is in place when the flinch begins.
    m_Animator->SetFloat(AniParam::fHit, DrawVariant(kFlinchCount));
    Flinch();
}

void WalkingMonster::TurnToApro(float degreesPerSecond) {
    TurnTo(_trApro->position(), degreesPerSecond);
}

void WalkingMonster::TurnTo(const Vector3& point, float degreesPerSecond) {
    const Vector3 way = math::Flat(point - _position());
    // Closer than a thousandth of a unit there is no usable direction, and the monster keeps its
    // heading.
    if (math::SqrLength(way) < 1e-6f) return;
    // At 180 degrees per second and a frame of 0.02 seconds it turns by 3.6 degrees at most.
    _rotation(math::RotateTowards(_rotation(), math::LookRotation(way), degreesPerSecond * Clock::deltaTime()));
}

Vector3 WalkingMonster::AwayFromApro(float distance) const {
    if (!_trApro) return _position();  // hit in the frame of its spawn
    return _position() + math::Normalized(math::Flat(_position() - _trApro->position())) * distance;
}

void WalkingMonster::WalkTo(const Vector3& goal, float speed, float gait) {
    // Releases the agent from an earlier Halt, without which it would get a goal and stay where it
    // is.
    pathFinder->isStopped(false);
    pathFinder->speed(speed);
    pathFinder->SetDestination(goal);
    m_Animator->SetFloat(AniParam::fSpeed, gait);
}

// The extra length is laid along the current forward, so the monster should face the landing spot
// before this is called.
void WalkingMonster::AimLeap(const Vector3& landing) {
    pathFinder->speed(kLeapSpeed);
    // A leap brakes before the end of its path, so the path ends beyond the marked spot.
    pathFinder->SetDestination(landing + transform()->forward() * kLeapStopsShort);
}

void WalkingMonster::ShowWalk(bool isWalking) {
    m_Animator->SetBool(AniParam::bMove, isWalking);
}

void WalkingMonster::Halt() {
    pathFinder->isStopped(true);
    ShowWalk(false);
}

bool WalkingMonster::HasArrived(float within) const {
    return pathFinder->remainingDistance() < within;
}

void WalkingMonster::Avoid(bool avoids) {
    pathFinder->avoidance(avoids ? AvoidanceQuality::Low : AvoidanceQuality::None);
}

void WalkingMonster::CircleApro(int direction) {
    // The circling waits until the block clip is over.
    if (m_Animator->currentState().Is(AniParam::Ani_Block)) return;
    m_Animator->SetFloat(AniParam::fSpeed, static_cast<float>(direction));
    // Direction 0 turns one way and any other value the other. At half time scale a frame covers a
    // quarter of a degree. Turning the offset about the fighter keeps the distance to him.
    const float degrees = direction == 0 ? kCirclingDegreesPerFrame : -kCirclingDegreesPerFrame;
    const Vector3 centre = _trApro->position();
    // By the frame, but not while the game stands still.
    _position(centre + math::AngleAxis(degrees * Clock::timeScale(), math::kUp) * (_position() - centre));
    FaceApro();
}

// The end point is fixed here, once, so a fighter who moves during the slide does not bend it. A
// running slide is stopped first, or the two would pull towards different points.
void WalkingMonster::Slide(float distance) {
    StopRoutine(kSlideRoutine);
    StartRoutine(IBackMove(AwayFromApro(distance)), kSlideRoutine);
}

Routine WalkingMonster::IBackMove(Vector3 point) {
    for (float time = 0.0f; time < kSlideSeconds; time += Clock::deltaTime()) {
        // Each frame covers a share of what is left, 0.2 of it at 0.02 seconds a frame, so the
        // slide starts fast and fades. Time ends it, not arrival.
        _position(math::Slerp(_position(), point, kSlideRate * Clock::deltaTime()));
        co_await Wait::NextFrame();
    }
}

void WalkingMonster::Lunge(float distance) {
    // In the monster's own axes, z is how far ahead the fighter is and x how far to the side.
    const Vector3 apro = transform()->InverseTransformDirection(_trApro->position() - _position());
    const float gap = pathFinder->radius() + Apro->pathFinder->radius();
    const bool isInTheWay = apro.z > 0.0f && std::abs(apro.x) < gap;
    // The step ends where the two round bodies touch. With radii of 0.5 each and the fighter at x
    // 0.6 and z 2.8, they touch 0.8 before him, so a lunge of 3 is cut to 2. The root is taken
    // only when x is smaller than the gap, so it is never of a negative number.
    const float step = isInTheWay ? std::min(distance, apro.z - std::sqrt(gap * gap - apro.x * apro.x)) : distance;
    // Bodies that already touch leave no room. This also keeps a distance of zero out of the
    // division below.
    if (step <= 0.0f) return;
    StopSliding();
    // The time shrinks with the step, so the speed stays the same: 2 units out of 3 take 0.1
    // seconds instead of 0.15.
    StepAttackMove(step, kLungeSeconds * step / distance);
}

// A slide is a routine and a lunge a tween, so both have to be ended.
void WalkingMonster::StopSliding() {
    StopRoutine(kSlideRoutine);
    tween::KillAll(transform());
}

void WalkingMonster::WindUp(float variant) {
    m_Animator->SetBool(AniParam::bAttack, true);
    m_Animator->SetBool(kWindUp, true);
    m_Animator->SetFloat(AniParam::Attacks, variant);
}

// Releases the pose held by WindUp. The attack flag stays up until EndAttack, and the variant is
// set before the trigger that uses it.
void WalkingMonster::Strike(float variant) {
    m_Animator->SetBool(kWindUp, false);
    m_Animator->SetFloat(AniParam::Attacks, variant);
    m_Animator->SetTrigger(AniParam::Attack);
}

void WalkingMonster::EndAttack() {
    m_Animator->SetBool(AniParam::bAttack, false);
    m_Animator->SetBool(kWindUp, false);
    // A trigger that was not used up would start another blow later.
    m_Animator->ResetTrigger(AniParam::Attack);
}

void WalkingMonster::DropAction() {
    // A stun clip is left to play, since it is no action to be dropped.
    if (!IsStun()) m_Animator->CrossFade(AniParam::Ani_Idle, kDropActionSeconds);
}

void WalkingMonster::ShowAim(Aim shape, const Vector3& size, Ref<Transform> anchor) {
    Fx_Pool::Instance()->ActiveAim(shape, anchor ? anchor : transform(), size);
}

void WalkingMonster::ShowDust() {
    if (TrSmokePos) Show(Effect::Fx_MoveSmoke, TrSmokePos->position());
}

void WalkingMonster::ShowSwing() {
    ShowDust();
    Sound(strHitSword5);
    if (slashLine) slashLine->Play();
}

void WalkingMonster::PlayBlockPose() {
    Apro->StoryEventAni(AproPlayer::StoryAniType::Block);
}

void WalkingMonster::Shoot() {
    if (eMonType == MonsterType::SkeltonArcher) Show(Effect::Fx_Arrow, trFirePos->position(), trFirePos->rotation());
    // The fire ball takes the body's heading, while the arrow takes the fire point's own rotation.
    // Other types shoot nothing.
    if (eMonType == MonsterType::SkeltonMagic) Show(Effect::Fx_FireBall, trFirePos->position(), _rotation());
}

void WalkingMonster::SpitPoison(float mostPitch) {
    for (const float yaw : {-kPoisonFanDegrees, 0.0f, kPoisonFanDegrees}) {
        // Drawn anew for each jet, so the three seldom land at the same distance.
        const Quaternion pitch = math::AngleAxis(Utility::RandValue(0.0f, mostPitch), math::kRight);
        Show(Effect::Fx_FirePoison, trFirePos->position(),
             trFirePos->rotation() * pitch * math::AngleAxis(yaw, math::kUp));
    }
}

// The offset is not flattened, so a difference in height counts towards both distance and angle. A
// half angle of 60 degrees asks for a dot product above 0.5, and a reach of 3 units is passed as
// 9.
bool WalkingMonster::IsInCone(const Vector3& point, float halfAngle, float squaredReach) const {
    const Vector3 offset = point - _position();
    return math::SqrLength(offset) < squaredReach &&
           glm::dot(transform()->forward(), math::Normalized(offset)) > math::Cos(halfAngle * math::kDegToRad);
}

float WalkingMonster::AttackReach() const {
    return eMonType == MonsterType::SkeltonArcher || eMonType == MonsterType::SkeltonMagic ? kBowReach : kLongReach;
}

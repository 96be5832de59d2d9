/*
 * These are the handlers that the boss's animation clips call at fixed moments, so a blow lands
 * when the clip reaches it and not when a state starts. Most of them show effects and sounds, then
 * test the fighter through `AttackHit` or `HitAproNear`. Some steer the state machine too: the end
 * of a stomp or of a throw sends the boss to IDLE, and the jump pair switches `IsSkill`, which the
 * leap's state reads each frame to decide whether he may move.
 */
#include "heroes/aisha/aisha_fsm.h"
#include "monsters/base/monster_support.h"
#include "monsters/boss/boss_fsm.h"
#include "monsters/boss/throw_rock.h"

using namespace monsters;
using enum MonsterType;

namespace {

// The `attDist` of near and far blows.
constexpr float kNear = 3.0f;
constexpr float kFar = 7.0f;

// Already half of the cone. It goes to `IsInCone` as it stands, whereas `AttackHit` takes the full
// angle and halves it.
constexpr float kSkillHalfAngle = 30.0f;
constexpr float kCounterSeconds = 0.25f;
constexpr float kLungeDistance = 5.0f;
constexpr float kSmashScale = 2.0f;
constexpr float kShardHeight = 0.15f;
constexpr Vector3 kShardsMarker{2.0f, 10.0f, 10.0f};
constexpr float kMostPoisonPitch = 15.0f;
constexpr float kThornShare = 0.5f;

/// 20 times in 90.
bool RollsDebuff() {
    return Utility::RandValue(10, 100) < 30;
}

}  // namespace

// `viewAngle` is the full width of the cone in degrees and `attDist` a plain distance. The cone
// test wants half the angle and the squared reach, so 90 and 3 become 45 and 9. The two targets
// are tested apart, and one blow can hit both.
void BossFSM::AttackHit(float viewAngle, float attDist) {
    const float reach = Utility::mathfPow2(attDist);
    if (IsInCone(_trApro->position(), viewAngle / 2.0f, reach)) {
        // The debuffs are rolled separately, so one blow can bring both, one or neither.
        if (m_AtkPoison > 0 && RollsDebuff()) Apro->SetDebuffPoison();
        if (m_AtkBleeding > 0 && RollsDebuff()) Apro->SetDebuffBleeding();
        Apro->OnHit(transform(), fAttackPower);
    }
    if (IsInCone(_TrBrother->position(), viewAngle / 2.0f, reach)) {
        m_aisha->OnHit(transform());
        // Thorns answer only a blow that reached her. They can kill the boss in the middle of his
        // own attack, so a caller that goes on to move him must check `IsDead` first.
        if (UserData::TryGetValueAishaBuff(eAISHABUFF::Thorn)) ReflectThorns();
    }
}

void BossFSM::ReflectThorns() {
    // With an attack power of 40 and a `ResultDamage` of 1 the boss loses 20. The number on screen
    // drops the fraction, but `HP` keeps it.
    const float damage = kThornShare * fAttackPower * ResultDamage();
    Fx_Pool::Instance()->ActiveDamageTextMesh(_position(), static_cast<int>(damage), false);
    HP -= damage;
    Survives();
}

void BossFSM::HitAproNear(const Vector3& point) {
    if (Utility::Distance(_trApro->position(), point) < kShortReach) Apro->OnHit(transform(), fAttackPower);
}

void BossFSM::ShowShards(Effect kind) {
    if (const Ref<SceneObject> shards = Show(kind, _position() + math::kUp * kShardHeight, _rotation())) {
        shards->transform()->localScale(_localScale());
    }
}

void BossFSM::OnAniEventHit(float) {
    ShowSwing();
    // In a story event the blow is only a pose and nobody is hurt.
    IsStoryEvent ? PlayBlockPose() : AttackHit(eMonType == SkeltonGrunt ? 90.0f : 180.0f, kNear);
}

void BossFSM::OnAniEventSkillHit(float) {
    ShowSwing();
    if (IsInCone(_trApro->position(), kSkillHalfAngle, kShortReach)) Apro->OnSkillHit(fAttackPower);
}

void BossFSM::OnAniEventLongHit(float) {
    AttackHit(60.0f, kFar);
}

void BossFSM::OnAniEventCircleHit(float) {
    // The magic skeleton strikes nobody here. Its fire wall rises at the position aimed at
    // earlier, not at where the fighter is now.
    if (eMonType != SkeltonMagic) return AttackHit(360.0f, kNear);
    Show(Effect::Fx_FireWallCircle, vPrevAimPos);
}

void BossFSM::OnAniEventArrow(float) {
    if (eMonType != SkeltonGrunt) return Shoot();
    ShowSmash(trFirePos->position());
    AttackHit(90.0f, kFar);
}

void BossFSM::OnAniEventCounter() {
    AttackHit(eMonType == SkeltonGrunt ? 90.0f : 60.0f, kNear);
}

void BossFSM::OnAniAttackMove() {
    Sound(strMonAttack);
    fCounterTime = Clock::time() + kCounterSeconds;
    AttackHit(90.0f, kNear);
    // The blow above may have killed him through the thorns, and a dead boss must not slide
    // forward.
    if (!IsDead()) Lunge(kLungeDistance);
}

void BossFSM::OnAniSmashAim() {
    ShowAimCircle(math::Flat(trFirePos->position()));
}

void BossFSM::OnAniSmash() {
    ShowDust();
    Sound(strHitSword5);
    ShowSmash(trFirePos->position(), kSmashScale);
    HitAproNear(trFirePos->position());
    InGameManager::Instance()->eventBossTrapAction();
}

void BossFSM::OnAniStompStart() {
    ShowAimCircle(_position());
    ShowAim(Aim::AimLineCustom, kShardsMarker);
}

void BossFSM::OnAniStompEnd() {
    ShowSmash(_position(), kSmashScale);
    ShowShards(Effect::Fx_ShardRock);
    // A rock that already lies in the scene stays where it is. Once laid, it lets IDLE choose
    // THROW.
    if (!m_ThrowRock->_activeInHierarchy()) m_ThrowRock->SetRock(RandAttackAround());
    HitAproNear(_position());
    ChageFSM(State::IDLE);
}

void BossFSM::OnAniShardAttack() {
    Sound(strMonsterGrowls);
    // `ShowHandCharges` lights the hands during the wind-up, and each clip puts out the hand it
    // empties: the left one here, the right one for the fireball.
    SetShown(objLeftCharge, false);
    ShowShards(Effect::Fx_ShardDark);
    HitAproNear(_position());
}

void BossFSM::OnAniFireBall() {
    Sound(strMonsterGrowls);
    SetShown(objRightCharge, false);
    Show(Effect::Fx_FireBall, trFirboll->position(), _rotation());
    HitAproNear(_position());
}

void BossFSM::OnAniRoarSkill() {
    Sound("monsterFire");
    SpitPoison(kMostPoisonPitch);
}

void BossFSM::OnAniEventBreath(float) {
    Sound("DragonBreath");
    // The event can arrive after the state was broken off. Without this check the beam would come
    // on again after `Leave` had hidden it, and nothing would put it out. The charge of the power
    // draw is guarded in the same way.
    if (IsIn(State::BREATH)) SetShown(objLazerBeam, true);
}

void BossFSM::OnAniEventPowerDraw(float) {
    Sound(strMonsterCharge);
    if (IsIn(State::POWERDRAW)) SetShown(objDrawCharge, true);
}

void BossFSM::OnAniRoar() {
    Sound(strMonsterCharge);
    Shake(0.5f, 0.25f);
}

void BossFSM::OnAniJump() {
    Avoid(false);
    Show(Effect::Fx_PImpactJump, _position());
    IsSkill = true;
}

void BossFSM::OnAniJumpEnd() {
    Avoid(true);
    Shake(0.2f, 0.25f);
    // `Boss_SLAM::Play` stops the agent as soon as this is false, so he does not slide on after
    // landing.
    IsSkill = false;
    Show(Effect::Fx_Explosion, _position());
    if (DistanceApro() < kShortReach) Apro->OnHitKnockDown(transform(), fAttackPower);
}

void BossFSM::OnAniThrow() {
    IsSkill = true;
    Shake(0.1f, 0.1f);
    m_ThrowRock->SetParent(TrRockPos);
    // He stops a step or two short of it, so it is drawn into his hands.
    tween::LocalMove(m_ThrowRock->transform(), math::kZero, kRockLiftSeconds);
}

void BossFSM::OnAniThrowFire() {
    Sound(strMonAttack);
    Shake(0.1f, 0.1f);
    FaceApro();
    // The rock must leave the hand before the state ends. `Boss_THROW::Leave` takes a rock still
    // parented to the hand for a dropped one and would lay it on the ground.
    m_ThrowRock->Fire();
    OnAniSkillEnd();
}

void BossFSM::OnAniSkillEnd() {
    IsSkill = false;
    ChageFSM(State::IDLE);
}

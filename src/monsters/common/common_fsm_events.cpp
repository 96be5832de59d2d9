/*
 * Turns the events of the monsters' animation clips into sounds, effects and blows, so damage
 * falls on the frame where the clip shows it. Most blows go through the hit sphere, while the
 * knock-down blows measure the distance to the fighter directly. What an event does often depends
 * on `eMonType`, because different types share the same event names. `IsSkill` links these
 * handlers to the SKILL and SLAM states: jump and roll events raise it, the states move the body
 * while it is up, and landing or the end of the clip lowers it.
 */
#include "heroes/aisha/aisha_fsm.h"
#include "monsters/base/monster_support.h"
#include "monsters/common/common_fsm.h"

using namespace monsters;
using enum MonsterType;

namespace {

constexpr float kCounterSeconds = 0.25f;
constexpr float kSkillHalfAngle = 45.0f;
constexpr float kGhoulWhirlRadius = 0.9f;
constexpr float kGruntWhirlRadius = 2.5f;
constexpr float kBombReach = 1.0f;  // squared

void ShakeGround() {
    Shake(0.2f, 0.1f);
}

}  // namespace

void CommonFSM::OnAniAttackMove() {
    Sound(strMonAttack);
    // Kept as a point in game time, so nothing has to count it down: a swing at 10.0 s stores
    // 10.25.
    fCounterTime = Clock::time() + kCounterSeconds;
    if (fAtkMove > 0.0f) Lunge(fAtkMove);
}

void CommonFSM::OnAniEventHit(float) {
    ShowSwing();
    IsStoryEvent ? PlayBlockPose() : AttackHit();
}

void CommonFSM::OnAniEventSkillHit(float) {
    ShowSwing();
    // This blow bypasses the hit sphere: the fighter must stand inside the cone at this very
    // frame, or nothing lands.
    if (IsInCone(_trApro->position(), kSkillHalfAngle, kLongReach)) Apro->OnSkillHit(fAttackPower);
}

void CommonFSM::OnAniEventPunch(float) {
    Sound(strHitSword5);
    Show(Effect::Fx_AttackVamp, trFirePos->position());
    AttackHit();
}

void CommonFSM::OnAniWaveAttack() {
    ShakeGround();
    OnAniEventLongHit(0.0f);
}

void CommonFSM::OnAniEventLongHit(float) {
    ShowSmash(trFirePos->position());
    AttackHit();
}

void CommonFSM::OnAniEventArrow(float value) {
    eMonType == SkeltonGrunt ? OnAniEventLongHit(value) : Shoot();
}

void CommonFSM::OnAniHalfCirCleHit(float) {
    if (eMonType != SkeltonGrunt) return;
    ShakeGround();
    Sound(strHitSword5);
    HitAround(m_hitSphereRadius);
}

void CommonFSM::OnAniEventCircleHit(float) {
    switch (eMonType) {
        case GhoulDefault: return HitAround(kGhoulWhirlRadius);
        case SkeltonGrunt: return HitAround(kGruntWhirlRadius);
        // Uses the spot stored when the wind-up began, not where the fighter is now, so walking
        // off during the wind-up gets him clear.
        case SkeltonMagic: Show(Effect::Fx_FireWallCircle, vPrevAimPos); return;
        case DemonGrunt:
            Sound(strMonsterGrowls);
            // The aura raised by `OnAniEventCharge` ends with the blast it announced.
            SetShown(objPowerDraw, false);
            Show(Effect::Fx_HellFire, _position());
            return;
        default: return HitAround(m_hitSphereRadius);
    }
}

void CommonFSM::OnAniJump() {
    Avoid(false);
    Show(Effect::Fx_PImpactJump, _position());
    // From here until `OnAniJumpEnd`, `Common_SLAM::Play` lets the agent travel; without the flag
    // the leap would stay on the spot.
    if (eMonType == SkeltonGrunt) IsSkill = true;
}

void CommonFSM::OnAniJumpEnd() {
    Avoid(true);
    ShakeGround();
    if (eMonType == SkeltonGrunt) {
        IsSkill = false;
        return;
    }
    Show(Effect::Fx_Explosion, _position());
    KnockDownNear(_position(), kLongReach);
}

void CommonFSM::OnAniSlam() {
    ShakeGround();
    ShowSmash(trFirePos->position());
    const float reach = eMonType == DemonBomb ? kBombReach : kShortReach;
    KnockDownNear(trFirePos->position(), reach);
    if (DistanceAisha() < reach) m_aisha->OnHit(transform());
}

void CommonFSM::OnAniEventRollMove() {
    if (!TrSmokePos) return;
    if (eMonType == SkeltonGrunt) {
        Show(Effect::Fx_Swirl_Fast, _position());
        return;
    }
    // A rolling clip may fire this repeatedly. The exchange makes avoidance change on the first
    // event alone, while dust and shaking come with each one.
    if (!std::exchange(IsSkill, true)) Avoid(false);
    ShowDust();
    Shake(0.1f, 0.1f);
}

void CommonFSM::OnAniStompStart() {
    ShowAimCircle(_position(), eMonType == ZombieFatty ? kLongReach : kShortReach);
}

void CommonFSM::OnAniStompEnd() {
    ShakeGround();
    if (eMonType == ZombieFatty) {
        ShowSmash(_position(), 2.0f);
        return KnockDownNear(_position(), kLongReach);
    }
    ShowSmash(trFirePos->position(), eMonType == GhoulGroteseque ? 1.5f : 1.0f);
    KnockDownNear(trFirePos->position(), kShortReach);
}

void CommonFSM::KnockDownNear(const Vector3& point, float squaredReach) {
    // Both sides are squared distances, so doubling the real reach means passing four times the
    // number.
    if (Utility::Distance(_trApro->position(), point) < squaredReach) Apro->OnHitKnockDown(transform(), fAttackPower);
}

void CommonFSM::OnAniEventBreath(float) {
    Sound(strMonsterCharge);
    SetShown(objBreath, true);
}

void CommonFSM::OnAniEventCharge(float) {
    Sound(strMonsterCharge);
    SetShown(objPowerDraw, true);
}

void CommonFSM::HideCharges() {
    SetShown(objBreath, false);
    SetShown(objPowerDraw, false);
}

// The regular way out of SLAM, whose `Play` has no time limit, and of ZombieFatty's charge. The
// flag falls even when the state has already changed.
void CommonFSM::OnAniSkillEnd() {
    IsSkill = false;
    // A clip that outlives its state must not end a later one.
    if (IsIn(State::SKILL, State::SLAM, State::ATTACK)) ChageFSM(State::IDLE);
}

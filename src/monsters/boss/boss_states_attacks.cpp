/*
 * Runs the boss's attacking states: chains of blows, skills, the rock throw, the leap and the
 * breath. Each state sets up its pose and markers in `Enter`, waits on a timer in `Play` and
 * undoes its animator flags and props in `Leave`, which matters because a state can be broken off
 * at any point. The blows themselves land through the clips' events, and some of those events also
 * end the state. State objects are used again on later visits, so a field that is not reset
 * carries over.
 */
#include "monsters/boss/boss_states.h"
#include "monsters/boss/throw_rock.h"

using namespace monsters;

namespace {

// The values of the animator's "Attacks".
constexpr float kKingSmash = 0.0f;
constexpr float kKingRush = 1.0f;
constexpr int kGhoulBlows = 3;
constexpr float kDemonFireBall = 0.0f;
constexpr float kDemonShards = 1.0f;
constexpr float kDemonSmash = 2.0f;
constexpr float kDemonChain = 3.0f;

// Lengths of the line markers.
constexpr float kRushLength = 8.0f;
constexpr float kChainLength = 6.0f;
constexpr float kSmashLength = 5.0f;

constexpr Vector3 kPoisonMarker{5.0f};
constexpr float kSecondsBetweenVolleys = 1.5f;
constexpr float kRockInReach = 2.0f;
constexpr float kFetchSpeed = 3.0f;
constexpr float kSlamWindUp = 1.0f;
constexpr float kSlamDistance = 2.5f;
constexpr float kPowerDrawSeconds = 2.5f;
constexpr float kPowerDrawTurnRate = 80.0f;  // degrees a second
constexpr float kBreathSeconds = 5.0f;
constexpr float kBreathTurnRate = 30.0f;

constexpr AnimationId kSlam = "Slam";
constexpr AnimationId kCrouch = "bCrouch";
constexpr AnimationId kPowerDraw = "PowerDraw";
constexpr AnimationId kBreath = "bBreath";

void ShowLine(BossFSM& boss, float length) {
    constexpr float kWidth = 2.0f;
    boss.ShowAim(Aim::AimLineCustom, {kWidth, length, length});
}

/// The blows or volleys that the ghoul adds as it weakens.
int GhoulRepeats(const BossFSM& boss) {
    // Phases 0, 1 and 2 give 0, 1 and 2 extra, and later phases stay at 2.
    return std::min(boss.GetBossPatternID(), 2);
}

}  // namespace

void Boss_ATTACK::Enter() {
    m_Owner.Halt();
    m_IsAttack = false;
    AttackDelayTime = 1.0f;
    if (m_Owner.eMonType == MonsterType::GhoulBoss) {
        // These are blows beyond the first, so phase 0 strikes once and phase 2 three times. He
        // does not turn to the fighter yet, because each aim does that.
        m_AttackCount = GhoulRepeats(m_Owner);
        AttackDelayTime = 0.85f;
        return;
    }
    m_Owner.FaceApro();
    if (m_Owner.eMonType == MonsterType::DemonBoss) return EnterAsDemon();

    // From phase 2 on he always opens with the smash. Before that the opening is drawn.
    m_AniAttackType = m_Owner.GetBossPatternID() >= 2 ? kKingSmash : DrawVariant(2);
    AttackDelayTime = m_AniAttackType == kKingSmash ? 0.5f : 0.85f;
    if (m_AniAttackType == kKingRush) ShowLine(m_Owner, kRushLength);
    // Here the count is the whole chain, not the extras: one smash and one rush, in either order.
    m_AttackCount = 2;
    m_Owner.WindUp(m_AniAttackType);
}

void Boss_ATTACK::EnterAsDemon() {
    // The upper bound is not drawn. In phase 0 he has only the smash (2) and the chain (3), and
    // later phases add 0 and 1, which both lead to the fireball.
    m_AniAttackType = static_cast<float>(Utility::RandValue(m_Owner.GetBossPatternID() > 0 ? 0 : 2, 4));
    m_IsLook = m_AniAttackType < kDemonSmash;
    if (m_AniAttackType == kDemonChain) {
        // Three more after the first, so the chain has four blows. It returns without a wind-up
        // because each blow of the chain is aimed and wound up on its own.
        m_AttackCount = 3;
        return;
    }
    if (m_IsLook) {
        m_AniAttackType = kDemonFireBall;
        m_Owner.ShowHandCharges(true);
        // One more blow follows the fireball, and `DemonBoss` turns it into the shards.
        m_AttackCount = 1;
    } else {
        ShowLine(m_Owner, kSmashLength);
    }
    m_Owner.WindUp(m_AniAttackType);
}

void Boss_ATTACK::Play() {
    if (!After(AttackDelayTime)) return;
    if (m_Owner.eMonType == MonsterType::ZombieKing) return ZombiBoss();
    if (m_Owner.eMonType == MonsterType::GhoulBoss) return GhoulBoss();
    if (m_Owner.eMonType == MonsterType::DemonBoss) return DemonBoss();
}

// Alternates between two steps, told apart by `m_IsAttack`: strike and wait, then switch to the
// other blow and wind up. An opening rush goes: strike, wait 1.25 seconds, wind up the smash,
// strike, wait 2 seconds, leave.
void Boss_ATTACK::ZombiBoss() {
    if (!m_IsAttack) {
        m_IsAttack = true;
        --m_AttackCount;
        return Blow(m_AniAttackType == kKingRush ? 1.25f : 2.0f);
    }
    if (m_AttackCount <= 0) return GuardOrMove();
    m_Owner.FaceApro();
    m_IsAttack = false;
    m_AniAttackType = m_AniAttackType == kKingRush ? kKingSmash : kKingRush;
    m_Owner.WindUp(m_AniAttackType);
    // The timer is not restarted for a smash, so it strikes on the next `Play`. A rush gets its
    // line marker and a fresh 0.8 seconds, which give the fighter time to step aside.
    if (m_AniAttackType == kKingSmash) return;
    ShowLine(m_Owner, kRushLength);
    AttackDelayTime = 0.8f;
    RestartTimer();
}

// Each blow takes two turns of the timer, one to aim and one to strike. `IsComboAttack` tells
// which is next. After the last blow `m_IsAttack` lets the final pause run out before he leaves.
void Boss_ATTACK::GhoulBoss() {
    if (m_IsAttack) return GuardOrMove();
    if (!IsComboAttack) return GhoulBossAim();
    Blow(0.7f);
    m_IsAttack = !HasMoreBlows();
}

void Boss_ATTACK::GhoulBossAim() {
    m_AniAttackType = DrawVariant(kGhoulBlows);
    DemmonBossAim();
}

void Boss_ATTACK::DemonBoss() {
    if (m_IsAttack) return GuardOrMove();
    const bool isChain = m_AniAttackType == kDemonChain;
    // Only the chain aims again before each blow. The other attacks were wound up on entry and
    // strike straight away.
    if (isChain && !IsComboAttack) return DemmonBossAim();
    Blow(isChain ? 0.85f : 1.5f);
    if (m_IsLook) m_Owner.FaceApro();
    m_IsAttack = !HasMoreBlows();
    // After the fireball the second blow is the shards, 1.5 seconds later.
    if (!m_IsAttack && !isChain) m_AniAttackType = kDemonShards;
}

// Also serves the ghoul, who draws his blow first. Restarting the timer makes the current
// `AttackDelayTime` pass once more between the marker and the blow.
void Boss_ATTACK::DemmonBossAim() {
    IsComboAttack = true;
    m_Owner.FaceApro();
    m_Owner.WindUp(m_AniAttackType);
    ShowLine(m_Owner, kChainLength);
    RestartTimer();
}

void Boss_ATTACK::Blow(float secondsToNext) {
    m_Owner.Strike(m_AniAttackType);
    IsComboAttack = false;
    AttackDelayTime = secondsToNext;
    RestartTimer();
}

bool Boss_ATTACK::HasMoreBlows() {
    // Tested before it is counted down, so a count of n allows n blows after the current one.
    if (m_AttackCount <= 0) return false;
    --m_AttackCount;
    return true;
}

void Boss_ATTACK::GuardOrMove() {
    Go(m_Owner.IsAttackCheck() ? State::GUARD : State::MOVE);
}

void Boss_ATTACK::Leave() {
    // Without this, an attack broken off between aim and blow would make the next one strike
    // without aiming.
    IsComboAttack = false;
    m_Owner.EndAttack();
    m_Owner.ShowHandCharges(false);
}

void Boss_SKILL::Enter() {
    m_Owner.Halt();
    if (m_Owner.eMonType != MonsterType::GhoulBoss) return animator().SetTrigger(AniParam::Skill);
    animator().SetBool(AniParam::bSkill, true);
    m_AttackCount = GhoulRepeats(m_Owner);
    IsComboAttack = false;
}

void Boss_SKILL::Play() {
    // The ghoul aims at the start of each wait, not at its end. When the wait is over `GhoulBoss`
    // opens the next round.
    if (m_Owner.eMonType == MonsterType::GhoulBoss) return After(delayTime) ? GhoulBoss() : GhoulBossAim();
    if (animator().currentState().Is(AniParam::Ani_Idle)) IdleAfter(delayTime);
}

void Boss_SKILL::GhoulBossAim() {
    // Runs on every frame of the wait, but only the first one gets past here, so there is one
    // marker and one trigger for each volley.
    if (std::exchange(IsComboAttack, true)) return;
    m_Owner.FaceApro();
    m_Owner.ShowAim(Aim::AimHalfCircleCustom, kPoisonMarker);
    animator().SetTrigger(AniParam::Skill);
}

void Boss_SKILL::GhoulBoss() {
    if (m_IsAttack) return Go(State::IDLE);
    RestartTimer();
    IsComboAttack = false;
    delayTime = kSecondsBetweenVolleys;
    // Compared before it is lowered. A count of 0 marks the next volley as the last, which makes
    // two in phase 0 and four from phase 2 on.
    m_IsAttack = m_AttackCount-- <= 0;
}

void Boss_SKILL::Leave() {
    m_IsAttack = false;
    animator().SetBool(AniParam::bSkill, false);
    // A trigger that the animator has not used yet would otherwise start the skill clip in a later
    // state.
    animator().ResetTrigger(AniParam::Skill);
}

void Boss_THROW::Enter() {
    m_Owner.ShowWalk(false);
    m_Owner.IsSkill = true;
    IsThrow = false;
    // The rock may be gone by now, and then there is nothing to fetch.
    if (!m_Owner.m_ThrowRock->_activeInHierarchy()) return Go(State::IDLE);
    const Vector3 movePos = m_Owner.m_ThrowRock->_position();
    m_Owner.LookAT(movePos);
    if (Utility::Distance(movePos, m_Owner._position()) < kRockInReach) return Throw();
    m_Owner.WalkTo(movePos, kFetchSpeed, BossFSM::kWalkGait);
    m_Owner.ShowWalk(true);
}

void Boss_THROW::Play() {
    // Once the throw has begun, the clip is in charge. Going on would set the trigger again on
    // each frame.
    if (IsThrow) return;
    if (m_Owner.HasArrived(kRockInReach)) return Throw();
    agent().SetDestination(m_Owner.m_ThrowRock->_position());
}

void Boss_THROW::Throw() {
    IsThrow = true;
    m_Owner.Halt();
    m_Owner.LookAT(m_Owner.m_ThrowRock->_position());
    animator().SetTrigger(AniParam::ThrowRock);
}

void Boss_THROW::Leave() {
    // The skill timer starts again from the end of the throw, however it ended.
    m_Owner.skillStartTime = Clock::time();
    m_Owner.IsSkill = false;
    m_Owner.boxCollider->enabled(true);
    animator().ResetTrigger(AniParam::ThrowRock);
    // Struck down in mid-throw, he drops it.
    const Ref<ThrowRock> rock = m_Owner.m_ThrowRock;
    // A rock that lies or flies has no parent. If `TrRockPos` were null too, the comparison alone
    // would match, and a rock in flight would be laid down.
    if (!m_Owner.TrRockPos || rock->transform()->parent() != m_Owner.TrRockPos) return;
    // The lift may still be running. It moves the rock to a local zero, so once the rock has no
    // parent it would drag it to the world's origin.
    tween::KillAll(rock->transform());
    rock->SetRock(m_Owner.RandAttackAround());
}

void Boss_SLAM::Enter() {
    m_Owner.Halt();
    m_Owner.FaceApro();
    if (m_Owner.eMonType != MonsterType::GhoulBoss) return;
    IsSlam = false;
    // The landing point is fixed here, before the wind-up, so the fighter has a second to leave
    // the circle.
    vtargetPos = m_Owner.Ahead(kSlamDistance);
    animator().SetBool(kCrouch, true);
    ShowAimCircle(vtargetPos);
}

void Boss_SLAM::Play() {
    if (m_Owner.eMonType != MonsterType::GhoulBoss || !After(kSlamWindUp)) return;
    if (!IsSlam) ActiveSlam();
    // He moves only between the leap and the landing, and only until he arrives. `OnAniJumpEnd`
    // clears `IsSkill`.
    agent().isStopped(!m_Owner.IsSkill || m_Owner.HasArrived());
}

void Boss_SLAM::ActiveSlam() {
    IsSlam = true;
    m_Owner.IsSkill = true;
    m_Owner.AimLeap(vtargetPos);
    animator().SetBool(kCrouch, false);
    animator().SetTrigger(kSlam);
}

void Boss_SLAM::Leave() {
    m_Owner.boxCollider->enabled(true);
    // The jump clip turns this off at take-off and on again at landing. A leap broken off in the
    // air never reaches the second event.
    m_Owner.Avoid(true);
    animator().SetBool(kCrouch, false);
    animator().ResetTrigger(kSlam);
}

void Boss_POWERDRAW::Enter() {
    m_Owner.Halt();
    animator().SetTrigger(kPowerDraw);
}

void Boss_POWERDRAW::Play() {
    // At 80 degrees a second he can turn by up to 200 degrees in these 2.5 seconds. During the
    // breath it is 150 in 5 seconds, so the beam can be outrun.
    After(kPowerDrawSeconds) ? Go(State::BREATH) : m_Owner.TurnToApro(kPowerDrawTurnRate);
}

void Boss_POWERDRAW::Leave() {
    SetShown(m_Owner.objDrawCharge, false);
}

void Boss_BREATH::Enter() {
    m_Owner.Halt();
    animator().SetBool(kBreath, true);
    SetShown(m_Owner.objLazerBeam, true);
}

void Boss_BREATH::Play() {
    After(kBreathSeconds) ? Go(State::IDLE) : m_Owner.TurnToApro(kBreathTurnRate);
}

void Boss_BREATH::Leave() {
    animator().SetBool(kBreath, false);
    SetShown(m_Owner.objLazerBeam, false);
}

/*
 * Decides what the boss does between attacks and carries out his walking, guarding, phase change,
 * death and jump. IDLE is the hub: after a pause it looks for a new phase, then picks a move by
 * kind of boss and distance, and the walking states lead on to an attack, a skill or back to IDLE.
 * The walks and the guard have a time limit, so a blocked path cannot hold him for good.
 */
#include "dungeon/drops/item_pool_manager.h"
#include "monsters/boss/boss_states.h"
#include "monsters/boss/throw_rock.h"

using namespace monsters;

namespace {

// Squared distances.
constexpr float kNearRange = 4.0f;
// About 2.2 units, a little more than the 2 units of `kNearRange`. The distance from the start,
// 180, is about 13.4 units.
constexpr float kBumpRange = 5.0f;
constexpr float kFarFromStart = 180.0f;

constexpr float kPauseAfterAttack = 2.0f;
constexpr float kPauseAfterWalk = 0.5f;
constexpr float kPause = 1.5f;
constexpr int kNearSlamPercent = 30;
constexpr float kWalkSpeed = 3.0f;
constexpr float kRunSpeed = 4.0f;
constexpr float kWalkSeconds = 5.0f;
constexpr float kGuardSeconds = 2.0f;
constexpr float kGuardRange = 400.0f;
constexpr float kRoarSeconds = 2.0f;
constexpr float kLongAttackSeconds = 5.0f;
constexpr float kJumpPower = 6.0f;
constexpr float kGravity = 9.8f;

}  // namespace

void Boss_IDLE::Enter() {
    m_Owner.Halt();
    // The pause depends on what he has just done: 2 seconds after an attack or a breath, which is
    // the fighter's opening, and half a second after walking or guarding.
    switch (m_Owner.PrevState) {
        case State::ATTACK:
        case State::BREATH: delayTime = kPauseAfterAttack; break;
        case State::MOVE:
        case State::GUARD: delayTime = kPauseAfterWalk; break;
        default: delayTime = kPause;
    }
}

void Boss_IDLE::Play() {
    if (!After(delayTime)) return;
    // A new phase comes before any move. `Boss_PATTERN` then stores the new number, or he would
    // roar again after each pause.
    if (m_Owner.GetBossPatternID() != m_Owner.CurPattern) return Go(State::PATTERNCHANGE);
    const bool isNear = m_Owner.DistanceApro() <= kNearRange;
    if (m_Owner.eMonType == MonsterType::ZombieKing) Go(ZombiBoss(isNear));
    if (m_Owner.eMonType == MonsterType::GhoulBoss) Go(GhoulBoss(isNear));
    if (m_Owner.eMonType == MonsterType::DemonBoss) Go(DemonBoss(isNear));
}

BOSS_STATE Boss_IDLE::ZombiBoss(bool isNear) {
    const bool hasRock = m_Owner.m_ThrowRock->_activeInHierarchy();
    // The skill timer is not asked while the fighter is far, so a skill that is due stays due
    // until he is near.
    if (!isNear) return Utility::Probability({20, 80}) == 0 && hasRock ? State::THROW : State::MOVE;
    if (!m_Owner.IsSkillDelay()) return State::ATTACK;
    // The timer has just been restarted by the question above, so the throw uses up this turn of
    // the skill. The stomp comes only when no rock is lying ready.
    if (hasRock) return State::THROW;
    return IsStartDistance() ? State::SKILLMOVE : State::SKILL;
}

BOSS_STATE Boss_IDLE::GhoulBoss(bool isNear) {
    if (isNear) {
        if (m_Owner.IsSkillDelay()) return State::SKILLMOVE;
        // The leap at close range needs phase 1 or later, and then comes in 30 of 100 cases.
        return m_Owner.GetBossPatternID() > 0 && Chance(kNearSlamPercent) ? State::SLAM : State::ATTACK;
    }
    switch (Utility::Probability({20, 80, 20})) {
        // The timer is asked only in this case. Asking before the draw would spend a due skill
        // even when he then walks or leaps.
        case 0: return m_Owner.IsSkillDelay() ? State::SKILL : State::ATTACK;
        case 1: return State::MOVE;
        default: return State::SLAM;
    }
}

BOSS_STATE Boss_IDLE::DemonBoss(bool isNear) {
    // A due skill always sends him back to his start. Otherwise, when he has strayed far from it,
    // a coin decides between returning and attacking.
    if (isNear) return m_Owner.IsSkillDelay() || (IsStartDistance() && Chance(50)) ? State::SKILLMOVE : State::ATTACK;
    switch (Utility::Probability({10, 10, 50})) {
        case 0: return State::ATTACK;
        case 1: return m_Owner.IsSkillDelay() ? State::SKILLMOVE : State::MOVE;
        default: return State::MOVE;
    }
}

bool Boss_IDLE::IsStartDistance() const {
    return Utility::Distance(m_Owner.vStartPos, m_Owner._position()) > kFarFromStart;
}

void Boss_MOVE::Enter() {
    const bool runs = Utility::RandValue(0, 2) == 1;
    // Taken once. He walks to where the fighter stood at this moment and does not follow, so the
    // fighter can step away.
    MovePos = m_Owner._trApro->position();
    m_Owner.WalkTo(MovePos, runs ? kRunSpeed : kWalkSpeed, runs ? BossFSM::kRunGait : BossFSM::kWalkGait);
    m_Owner.ShowWalk(true);
}

void Boss_MOVE::Play() {
    if (After(kWalkSeconds)) return Go(State::IDLE);
    // Meeting the fighter on the way counts as much as arriving. In both cases he attacks or
    // pauses with even odds.
    if (m_Owner.DistanceApro() < kBumpRange || m_Owner.HasArrived())
        return Go(Chance(50) ? State::ATTACK : State::IDLE);
    agent().SetDestination(MovePos);
}

void Boss_SKILLMOVE::Enter() {
    m_Owner.WalkTo(m_Owner.vStartPos, kRunSpeed, BossFSM::kRunGait);
    m_Owner.ShowWalk(true);
}

void Boss_SKILLMOVE::Play() {
    // If he cannot get back in 5 seconds, he gives up the cast and pauses.
    if (After(kWalkSeconds)) return Go(State::IDLE);
    // For the demon this starts a chain of states: POWERDRAW, then BREATH, then IDLE.
    if (m_Owner.HasArrived()) Go(m_Owner.eMonType == MonsterType::DemonBoss ? State::POWERDRAW : State::SKILL);
}

void Boss_GUARD::Enter() {
    m_Owner.ShowWalk(true);
    // 0 or 1, drawn once, so that he keeps circling the same way for the whole guard.
    direction = Utility::RandValue(0, 2);
}

void Boss_GUARD::Play() {
    if (After(kGuardSeconds)) return Go(State::IDLE);
    if (std::sqrt(m_Owner.DistanceApro()) < kGuardRange) m_Owner.CircleApro(direction);
}

void Boss_PATTERN::Enter() {
    m_Owner.boxCollider->enabled(true);
    m_Owner.ShowWalk(false);
    animator().SetTrigger(AniParam::Roar);
    m_Owner.FaceApro();
    // Takes the phase of this moment. If he lost two phases at once, he roars only once.
    m_Owner.CurPattern = m_Owner.GetBossPatternID();
}

void Boss_PATTERN::Play() {
    IdleAfter(kRoarSeconds);
}

void Boss_DIE::Enter() {
    DeathState::Enter();
    ++QuestData::BossCount;
}

void Boss_DIE::PayOut() {
    const Vector3 position = m_Owner._position();
    Show(Effect::Fx_Death, position);
    ItemPoolManager::Instance()->GetActiveItem(ItemType::Item_Coin, position + math::kUp);
    Fx_Pool::Instance()->HommingSoul(position, m_Owner._TrBrother);
    m_Owner.eventDieCallback(&m_Owner);
}

void Boss_LONGATTACK::Play() {
    IdleAfter(kLongAttackSeconds);
}

void Boss_JUMP::Enter() {
    m_Owner.FaceApro();
    animator().SetTrigger(AniParam::Jump);
    animator().SetBool(AniParam::bJump, true);
    vStartPos = m_Owner._position();
    _jumpTime = 0.0f;
    // `vJumpPos` must be set before the state is entered. This turn comes after the one to the
    // fighter, so he ends up facing his target.
    m_Owner.LookAT(vJumpPos);
}

void Boss_JUMP::Jumps() {
    // Whatever its angle, an arc ends at its target, and nothing of it is drawn before that.
    m_Owner._position({vJumpPos.x, vStartPos.y, vJumpPos.z});
    Go(State::IDLE);
}

void Boss_JUMP::Jump() {
    // The time for a throw upwards at 6 to come back to its own height: 12 / 9.8, about 1.22
    // seconds. The top of the arc is about 1.84 units up.
    constexpr float kFlightSeconds = 2.0f * kJumpPower / kGravity;
    // Held at the flight time, so the last frame lands exactly on `vJumpPos` with a height of
    // zero, however long the frame was.
    _jumpTime = std::min(_jumpTime + Clock::deltaTime(), kFlightSeconds);
    const float height = _jumpTime * kJumpPower - 0.5f * kGravity * _jumpTime * _jumpTime;
    m_Owner._position(math::Lerp(vStartPos, vJumpPos, _jumpTime / kFlightSeconds) + math::kUp * height);
    if (_jumpTime >= kFlightSeconds) Go(State::IDLE);
}

void Boss_JUMP::Leave() {
    animator().SetBool(AniParam::bJump, false);
}

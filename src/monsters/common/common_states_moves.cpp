/*
 * Decides what a monster does next and walks it there. IDLE rests, then picks a state from the
 * type, the distance and a weighted draw. MOVE heads for a point near its target and picks again
 * on arrival, and RUNAWAY keeps drawing away from the fighter. Both walks have a random time limit
 * that leads back to IDLE, so a blocked path can't trap a monster.
 */
#include "monsters/common/common_states.h"

using namespace monsters;
using enum MonsterType;

namespace {

constexpr float kIdleSeconds = 0.5f;
constexpr float kZombieAttackDis = 2.0f;
constexpr int kChargeFromAfarPercent = 20;
constexpr float kApproachDistance = 2.5f;
constexpr float kBumpRange = 2.0f;  // squared
constexpr float kEliteSpeedBonus = 2.0f;
constexpr float kRunAwayDistance = 2.0f;
constexpr float kRunAwaySpeed = 3.0f;

/// 70 times in 100.
bool Usually() {
    // The draw yields the index of the weight it lands on, so 1 stands for the 70.
    return Utility::Probability({30, 70}) == 1;
}

float DrawWalkSeconds() {
    return Utility::RandValue(1.0f, 3.0f);
}

}  // namespace

void Common_IDLE::Enter() {
    m_Owner.Halt();
    const MonsterType type = m_Owner.eMonType;
    // These three must come closer: a setting of 2 gives a squared distance of 4, or 2 units,
    // where the default of 4 gives 16, or 4 units.
    if (type == Zombie || type == ZombieCommoner || type == ZombieMurderer) fAttackDis = kZombieAttackDis;
    const bool hasStruck = m_Owner.PrevState == State::ATTACK || m_Owner.PrevState == State::SKILL;
    delayTime = hasStruck ? Utility::RandValue(1.5f, 2.0f) : kIdleSeconds;
    // Catches a monster whose life ran out in another state, before it can rest and choose an
    // action.
    if (m_Owner.IsDead()) Go(State::DIE);
}

void Common_IDLE::Play() {
    if (After(delayTime)) Go(m_Owner.eMonType == SkeltonGrunt ? ChooseAsGrunt() : Choose());
}

COMMON_STATE Common_IDLE::Choose() const {
    const MonsterType type = m_Owner.eMonType;
    if (m_Owner.Distance() <= Utility::mathfPow2(fAttackDis)) {
        const bool hasSkill = type == ZombieMurderer || type == ZombieFatty;
        // Types without a skill always attack here; the two with one use it about 30 times in 100.
        return !hasSkill || Usually() ? State::ATTACK : State::SKILL;
    }
    if (!Usually() && type != GhoulGroteseque) return State::GUARD;
    // For ZombieFatty out of reach this comes to about 30% guard, 14% charge and 56% walk.
    return type == ZombieFatty && Chance(kChargeFromAfarPercent) ? State::SKILL : State::MOVE;
}

COMMON_STATE Common_IDLE::ChooseAsGrunt() const {
    if (m_Owner.DistanceApro() <= Utility::mathfPow2(fAttackDis)) {
        return Utility::Probability({50, 50}) == 0 ? State::ATTACK : State::SKILL;
    }
    if (Utility::Probability({80, 20}) == 0) return State::MOVE;
    return m_Owner.PrevState == State::MOVE ? State::SLAM : State::GUARD;
}

void Common_MOVE::Enter() {
    MovePos = PointAround(m_Owner.getAgroTarget(), kApproachDistance);
    m_Owner.LookAT(MovePos);
    const float fspeed = Chance(50) ? CommonFSM::kWalkGait : CommonFSM::kRunGait;
    // The elite bonus raises the travel speed but not the gait, which stays one of the two plain
    // values.
    m_Owner.WalkTo(MovePos, m_Owner.IsElite() ? fspeed + kEliteSpeedBonus : fspeed, fspeed);
    delayTime = DrawWalkSeconds();
}

void Common_MOVE::Play() {
    m_Owner.ShowWalk(true);
    if (After(delayTime)) return Go(State::IDLE);
    if (m_Owner.Distance() < kBumpRange || m_Owner.HasArrived()) return Go(ChooseOnArrival());
    agent().SetDestination(MovePos);
}

COMMON_STATE Common_MOVE::ChooseOnArrival() const {
    if (m_Owner.PrevState != State::GUARD) return State::GUARD;
    if (!m_Owner.IsAttackCheck() && Chance(50)) return State::IDLE;
    if (m_Owner.eMonType != SkeltonGrunt) return State::ATTACK;
    // The weights follow the order of the array and add up to 55, so the odds are roughly 18%
    // slam, 27% skill and 55% attack.
    return std::array{State::SLAM, State::SKILL, State::ATTACK}[Utility::Probability({10, 15, 30})];
}

void Common_RUNAWAY::Enter() {
    const MonsterType type = m_Owner.eMonType;
    const bool runs = type == SkeltonSward || type == SkeltonArcher || type == SkeltonGrunt;
    vMovePos = m_Owner.AwayFromApro(kRunAwayDistance);
    // The three skeletons named above run at a set speed; others keep the agent's current speed
    // with a gait of 0.
    m_Owner.WalkTo(vMovePos, runs ? kRunAwaySpeed : agent().speed(), runs ? CommonFSM::kRunGait : 0.0f);
    m_Owner.ShowWalk(true);
    delayTime = DrawWalkSeconds();
}

void Common_RUNAWAY::Play() {
    if (After(delayTime)) return Go(State::IDLE);
    // Reaching the point early doesn't end the flight: a new one is taken until the time is up.
    if (m_Owner.HasArrived()) vMovePos = m_Owner.AwayFromApro(kRunAwayDistance);
    agent().SetDestination(vMovePos);
}

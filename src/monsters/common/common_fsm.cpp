/*
 * Drives the ordinary monsters: sets up their states, runs them each tick and decides how each
 * kind of hit changes them. The hit methods follow one pattern: the base class takes the damage,
 * `Survives` stops the rest for a monster that died, and only then come the flash, the push and
 * the change of state. What the monster was doing when struck decides how strongly it reacts.
 */
#include "monsters/common/common_fsm.h"

#include "monsters/common/common_states.h"

using namespace monsters;
using enum MonsterType;

namespace {

constexpr int kFreezePercent = 10;
constexpr float kKnockBackSeconds = 1.25f;
constexpr float kKnockDownAttackFactor = 2.0f;

// How far it is pushed back.
constexpr float kBlockSlide = 1.5f;
constexpr float kGuardSlide = 1.0f;
constexpr float kRecoilSlide = 1.25f;
constexpr float kAttackingSlide = 0.5f;
constexpr float kNudge = 0.15f;

}  // namespace

void CommonFSM::Describe(Schema<CommonFSM>& schema) {
    schema.Inherit<WalkingMonster>();
    schema.Required("trHitSphere", &CommonFSM::trHitSphere);
    schema.Optional("m_hitSphereRadius", &CommonFSM::m_hitSphereRadius);
    schema.Optional("fAtkMove", &CommonFSM::fAtkMove);
    schema.Optional("objPowerDraw", &CommonFSM::objPowerDraw);
    schema.Optional("objBreath", &CommonFSM::objBreath);
    // The animation clips call these by name, so a name must stay as the clips spell it.
    schema.Command("OnAniAttackMove", &CommonFSM::OnAniAttackMove);
    schema.Command("OnAniWaveAttack", &CommonFSM::OnAniWaveAttack);
    schema.Command("OnAniEventCounter", &CommonFSM::OnAniEventCounter);
    schema.Command("OnAniHalfCirCleHit", &CommonFSM::OnAniHalfCirCleHit);
    schema.Command("OnAniJump", &CommonFSM::OnAniJump);
    schema.Command("OnAniJumpEnd", &CommonFSM::OnAniJumpEnd);
    schema.Command("OnAniSlam", &CommonFSM::OnAniSlam);
    schema.Command("OnAniEventRollMove", &CommonFSM::OnAniEventRollMove);
    schema.Command("OnAniStompStart", &CommonFSM::OnAniStompStart);
    schema.Command("OnAniStompEnd", &CommonFSM::OnAniStompEnd);
    schema.Command("OnAniRoarSkill", &CommonFSM::OnAniRoarSkill);
    schema.Command("OnAniSkillEnd", &CommonFSM::OnAniSkillEnd);
    schema.Command("OnAniKnockBack", &CommonFSM::OnAniKnockBack);
    schema.Command("OnAniEventSkillStart", &CommonFSM::OnAniEventSkillStart);
}

void CommonFSM::Validate() const {
    if (MonsterManager::IsBoss(eMonType)) Reject("a boss needs a BossFSM");
    // These two kinds leave a state through the `OnAniSkillEnd` event of a clip. Without it they
    // could stay in that state, so it is checked up front.
    if (eMonType == ZombieFatty) RequireEvent("SkillEnd", "OnAniSkillEnd");
    if (eMonType == SkeltonGrunt) RequireEvent("Slam", "OnAniSkillEnd");
}

void CommonFSM::Init() {
    AddStates<Common_READY, Common_IDLE, Common_MOVE, Common_ATTACK, Common_DIE, Common_AIRBORN, Commons_STURN,
              Common_SKILL, Common_BLOCK, Common_KNOCKBACK, Common_GUARD, Common_RECOVERY, Common_COUNTER,
              Common_GROGGY, Common_RUNAWAY, Common_FREEZING, Common_SLAM, Common_ROAR, Common_FIRECOLUMN>();
    ChageFSM(State::IDLE);
}

void CommonFSM::Refresh() {
    Revive();
    // Blocks are counted for one life, so a monster that is used again must get them back here.
    m_blockCount = kBlocksPerLife;
    fAgroAproValue = fAgroAishValue = 0.0f;
    ChageFSM(State::READY);
    RestartRoutine();
}

void CommonFSM::Tick() {
    DebuffCheck();
    FSM_PLAY();
    UpdateAvoidancePriority();
}

void CommonFSM::OnHit(float damage, bool isCritical, int) {
    if (IsIn(State::DIE)) return;
    // A blocked hit returns before the damage is taken. In BLOCK the count is not asked, so it can
    // fall below zero, which `CanBlock` still reads as none left.
    if (IsIn(State::BLOCK)) return Block(kBlockSlide);
    if (IsIn(State::GUARD) && CanBlock()) return Block(kGuardSlide);
    Monster::OnHit(damage, isCritical, kFighterAgro);
    Flash();
    // A monster that is frozen, now or from before, is not knocked back, as the change of state
    // would thaw it.
    if (!Survives() || RollFreezing()) return;

    // Only a monster that is not striking can be knocked out of its state. One in ATTACK slides a
    // little and carries on with its blow, and in states not named here it takes the damage
    // without being moved.
    if (IsIn(State::IDLE, State::MOVE, State::STURN, State::GROGGY)) {
        HitDelayTime = kKnockBackSeconds;
        FlinchAtRandom();
        // Never twice in a row, so that it gets a turn to strike.
        PrevState == State::KNOCKBACK ? Recoil() : ChageFSM(State::KNOCKBACK);
    } else if (IsIn(State::ATTACK)) {
        SlideUnlessFirm(kAttackingSlide);
    } else if (IsIn(State::KNOCKBACK)) {
        Recoil();
        FlinchAtRandom();
    }
}

bool CommonFSM::CanBlock() const {
    constexpr MonsterType kBlockers[] = {GhoulDefault,    GhoulScavenge, GhoulFestering,
                                         GhoulGroteseque, SkeltonSward,  SkeltonGrunt};
    // Both are needed: one of the six kinds listed, and a block left in this life.
    return m_blockCount > 0 && std::ranges::count(kBlockers, eMonType) > 0;
}

void CommonFSM::Block(float slideDistance) {
    --m_blockCount;
    FaceApro();
    SlideUnlessFirm(slideDistance);
    m_Animator->SetTrigger(AniParam::Block);
    ShowBlock();
}

// Tells whether the monster is frozen afterwards, not whether this roll succeeded. One that is
// frozen already is not rolled again, so its freeze does not start anew. Without the passive item
// the answer is false.
bool CommonFSM::RollFreezing() {
    if (!UserData::IsItemSkillPassive(eItemPassive::ATK_FREEZING)) return false;
    if (!IsIn(State::FREZZING) && Chance(kFreezePercent)) ChageFSM(State::FREZZING);
    return IsIn(State::FREZZING);
}

void CommonFSM::Recoil() {
    SlideUnlessFirm(kRecoilSlide);
    FaceApro();
}

void CommonFSM::SlideUnlessFirm(float distance) {
    if (IsBackMove()) Slide(distance);
}

// Cannot be blocked and leaves the state alone, so that callers such as `OnHitAirBorn` and
// `OnKnockDown` can choose the next one themselves.
void CommonFSM::OnHitOne(float damage, int Agro) {
    Monster::OnHitOne(damage, Agro);
    if (!Survives()) return;
    Sound(strHitSword);
    Flash();
    Flinch();
}

void CommonFSM::OnHitNotAni(float damage, int Agro) {
    Monster::OnHitNotAni(damage, Agro);
    if (!Survives()) return;
    Flash();
    // Damage from other sources stops here. Only the fighter's own hits can freeze the monster or
    // push it back.
    if (Agro != kFighterAgro) return;
    RollFreezing();
    _position(AwayFromApro(kNudge));
}

void CommonFSM::OnHitAirBorn(float damage, bool, int) {
    OnHitOne(damage, kFighterAgro);
    // From other states, such as SKILL or STURN, the hit hurts but does not lift it.
    if (IsIn(State::IDLE, State::MOVE, State::ATTACK, State::GUARD)) ChageFSM(State::AIRBORN);
}

void CommonFSM::OnGroggy() {
    Monster::OnGroggy();
    if (!IsDead()) ChageFSM(State::GROGGY);
}

void CommonFSM::OnFreeze() {
    if (!IsDead()) ChageFSM(State::FREZZING);
}

void CommonFSM::OnFireColumn() {
    if (!IsDead()) ChageFSM(State::FIRECOLUMN);
}

void CommonFSM::OnKnockDown() {
    if (IsDead()) return;
    // Twice the fighter's attack, times `ResultDamage`: an attack of 30 and a factor of 1 give 60.
    const float damage = kKnockDownAttackFactor * UserData::AttackDamage() * ResultDamage();
    // The grunt is not knocked down from its feet. It takes an ordinary hit, which it may block
    // while guarding. Only when it already lies in STURN does it go on below and start that state
    // again.
    if (eMonType == SkeltonGrunt && !IsIn(State::STURN)) return OnHit(damage, false, kFighterAgro);
    OnHitOne(damage, kFighterAgro);
    if (!IsDead()) ChageFSM(State::STURN);
}

/*
 * Sets up the states of a boss, ticks them, and decides how he answers hits. Each hit handler
 * passes the damage to the base class first and asks Survives before it shows a reaction. HP also
 * sets the phase, and the phase opens the timed skill, so damage changes what the boss may do as
 * well as how long he lasts.
 */
#include "monsters/boss/boss_fsm.h"

#include "monsters/boss/boss_states.h"

using namespace monsters;
using enum MonsterType;

namespace {

constexpr float kPhaseHpShares[] = {0.8f, 0.6f, 0.3f};
constexpr int kFirstSkillPhase = 2;
constexpr float kDemonSkillSeconds = 25.0f;
constexpr float kSkillSeconds = 15.0f;
constexpr float kEvadeDistance = 0.5f;
constexpr float kKnockDownAttackFactor = 1.5f;
constexpr float kRockDistance = 2.0f;

}  // namespace

void BossFSM::Describe(Schema<BossFSM>& schema) {
    schema.Inherit<WalkingMonster>();
    schema.Optional("TrSkillPos", &BossFSM::TrSkillPos);
    schema.Optional("objRightCharge", &BossFSM::objRightCharge);
    schema.Optional("objLeftCharge", &BossFSM::objLeftCharge);
    schema.Optional("objDrawCharge", &BossFSM::objDrawCharge);
    schema.Optional("objLazerBeam", &BossFSM::objLazerBeam);
    schema.Optional("trFirboll", &BossFSM::trFirboll);
    schema.Optional("TrRockPos", &BossFSM::TrRockPos);
    schema.Command("OnAniEventCounter", &BossFSM::OnAniEventCounter);
    schema.Command("OnAniAttackMove", &BossFSM::OnAniAttackMove);
    schema.Command("OnAniSmashAim", &BossFSM::OnAniSmashAim);
    schema.Command("OnAniSmash", &BossFSM::OnAniSmash);
    schema.Command("OnAniStompStart", &BossFSM::OnAniStompStart);
    schema.Command("OnAniStompEnd", &BossFSM::OnAniStompEnd);
    schema.Command("OnAniShardAttack", &BossFSM::OnAniShardAttack);
    schema.Command("OnAniFireBall", &BossFSM::OnAniFireBall);
    schema.Command("OnAniRoarSkill", &BossFSM::OnAniRoarSkill);
    schema.Command("OnAniEventPowerDraw", &BossFSM::OnAniEventPowerDraw);
    schema.Command("OnAniRoar", &BossFSM::OnAniRoar);
    schema.Command("OnAniJump", &BossFSM::OnAniJump);
    schema.Command("OnAniJumpEnd", &BossFSM::OnAniJumpEnd);
    schema.Command("OnAniThrow", &BossFSM::OnAniThrow);
    schema.Command("OnAniThrowFire", &BossFSM::OnAniThrowFire);
    schema.Command("OnAniEventSkillStart", &BossFSM::OnAniEventSkillStart);
    schema.Command("OnAniSkillEnd", &BossFSM::OnAniSkillEnd);
    schema.Command("OnAniKnockBack", &BossFSM::OnAniKnockBack);
    schema.Command("OnAniBite", &BossFSM::OnAniBite);
}

// Checks what each boss type needs from its scene and clips, so that a faulty setup is rejected
// here and not met in the middle of a fight.
void BossFSM::Validate() const {
    if (!MonsterManager::IsBoss(eMonType)) Reject(fmt::format("{} is no boss", EnumName(eMonType)));
    if (eMonType == GhoulBoss) RequireEvent("Slam", "OnAniSkillEnd");
    if (eMonType == DemonBoss && !(trFirboll && objLazerBeam)) Reject("the demon needs trFirboll and objLazerBeam");
    if (eMonType != ZombieKing) return;
    RequireEvent("ThrowRock", "OnAniThrowFire");
    if (!TrRockPos) Reject("the king needs TrRockPos");
}

// Runs from the constructor, so the states exist before Awake and Start.
void BossFSM::Init() {
    AddStates<Boss_READY, Boss_IDLE, Boss_MOVE, Boss_ATTACK, Boss_DIE, Boss_AIRBORN, Boss_SKILL, Boss_LONGATTACK,
              Boss_BLOCK, Boss_STURN, Boss_RECOVERY, Boss_GUARD, Boss_THROW, Boss_POWERDRAW, Boss_BREATH, Boss_JUMP,
              Boss_SKILLMOVE, Boss_SLAM, Boss_PATTERN, Boss_FIRECOLUMN>();
    ChageFSM(State::READY);
}

void BossFSM::OnStarted() {
    // Taken once at the start and not renewed by Refresh.
    vStartPos = _position();
    m_ThrowRock = Fx_Pool::Instance()->GetThrowRcok();
}

void BossFSM::Refresh() {
    Revive();
    // The state is set before the routine restarts, so that its first tick already runs READY.
    ChageFSM(State::READY);
    RestartRoutine();
}

void BossFSM::Tick() {
    Survives();
    DebuffCheck();
    // Runs whatever Survives has returned, so a dead boss's state is still played.
    FSM_PLAY();
}

// Counts the shares that HP has fallen below. With 500 of 1000 HP it is under 800 and 600 but not
// 300, which gives phase 2. Healing would lower the phase again.
int BossFSM::GetBossPatternID() const {
    return static_cast<int>(
        std::ranges::count_if(kPhaseHpShares, [this](float share) { return HP < share * MaxHP(); }));
}

// Call it only when the skill will be used, because a yes spends it. A king who gets a yes at 40
// seconds has to wait until after 55 for the next.
bool BossFSM::IsSkillDelay() {
    // The timer runs in the early phases too, so a boss who drops below 60 percent of his HP late
    // may get a yes at once. The first wait counts from game time zero.
    if (Clock::time() <= skillStartTime + skillDelayTime || GetBossPatternID() < kFirstSkillPhase) return false;
    skillDelayTime = eMonType == DemonBoss ? kDemonSkillSeconds : kSkillSeconds;
    skillStartTime = Clock::time();
    return true;
}

Vector3 BossFSM::RandAttackAround() const {
    return PointAround(_position(), kRockDistance);
}

void BossFSM::ShowHandCharges(bool isShown) {
    SetShown(objLeftCharge, isShown);
    SetShown(objRightCharge, isShown);
}

void BossFSM::OnHit(float damage, bool isCritical, int) {
    if (IsIn(State::DIE)) return;
    Monster::OnHit(damage, isCritical, kFighterAgro);
    Flash();
    // In other states, such as an attack, the hit costs HP and flashes but interrupts nothing.
    if (!Survives() || !IsIn(State::IDLE, State::MOVE, State::GUARD, State::KNOCKBACK)) return;
    Slide(kEvadeDistance);
    if (IsIn(State::GUARD, State::KNOCKBACK)) FaceApro();
    Flinch();
}

void BossFSM::OnHitOne(float damage, int) {
    // The class is named so that this very version runs, even if a subclass overrides it.
    BossFSM::OnHitNotAni(damage, kFighterAgro);
    if (!IsDead()) Flinch();
}

// Passes on the agro it is given, where OnHit and OnHitOne put in the fighter's.
void BossFSM::OnHitNotAni(float damage, int agro) {
    Monster::OnHitNotAni(damage, agro);
    if (!Survives()) return;
    Sound(strHitSword);
    Flash();
}

void BossFSM::OnHitAirBorn(float damage, bool, int) {
    OnHitOne(damage, kFighterAgro);
    if (!IsIn(State::IDLE)) ChageFSM(State::AIRBORN);
}

void BossFSM::OnKnockDown() {
    // An attack damage of 100 lands as 150, never critical, and follows the rules of OnHit for
    // sliding and flinching.
    OnHit(kKnockDownAttackFactor * UserData::AttackDamage(), false, kFighterAgro);
}

void BossFSM::OnFireColumn() {
    // Only a boss who stands or walks is caught by the column; a running attack or skill is not
    // broken off.
    if (!IsDead() && IsIn(State::IDLE, State::MOVE)) ChageFSM(State::FIRECOLUMN);
}

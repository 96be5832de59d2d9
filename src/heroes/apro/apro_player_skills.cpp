/*
 * Carries out his active skills, random special attacks, counter bursts and the air combo. A
 * starting method such as ActiveSkill or BeginBurst changes the state and triggers a clip; events
 * in that clip then call the OnAni methods, which show effects and strike monsters, and an end
 * event such as OnAniEnd returns him to an ordinary state. Strikes mostly pass through FindExplore
 * or FindOverlapSphereHit. The steps share members set beforehand: SetActiveSkill chooses
 * m_eActiveSkill, SpeciallFire sets m_AddSpecialDamage, SetSplashSkill picks m_eSplash, and
 * IYasuoAttack fills listAirBorn for OnAniYasuoEnd.
 */
#include "battle_ui/hud/damage_hit.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "foundation/common/utility.h"
#include "heroes/apro/apro_support.h"
#include "heroes/effects/fx_slas_apro.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/particles/particle_system.h"

using namespace apro;

namespace {

constexpr float kSkillFactor = 1.5f;  // of his attack
constexpr float kSmashRadius = 1.25f;
constexpr float kCannonRadius = 1.5f;
constexpr float kBlastRadius = 3.0f;
constexpr float kSpinRadius = 2.0f;
constexpr float kDragonRadius = 3.0f;
constexpr float kThousandCutsRadius = 2.5f;
constexpr float kFlurryRadius = 1.8f;
constexpr float kGroundSmashReachPower = 4.0f;  // the squared reach is 2 to this power
constexpr float kOverheadSlash = -180.0f;
constexpr float kSmashSlash = 65.0f;
constexpr float kFireFanDegrees = 17.5f;
constexpr float kFireDipDegrees = 35.0f;
constexpr float kFreezeSeconds = 0.5f;
constexpr int kSpecialSkillPercent = 8;
constexpr int kCounterBurstPercent = 10;
constexpr float kSplashHeight = 0.5f;
constexpr int kGunSkill = 7;

constexpr float kAirComboInterval = 3.0f;
constexpr float kAirComboFactor = 2.5f;
constexpr float kHoverSeconds = 0.8f;
constexpr float kHoverRadius = 1.5f;
constexpr Vector3 kHoverOffset{0.0f, 1.0f, -0.5f};

constexpr AnimationId kSpecialSkillId = "fSpecialAttack";

// Listed by priority: SetSplashSkill stops at the first passive he has, so with both lightning and
// fire he gets lightning.
constexpr std::pair<eItemPassive, Effect> kSplashes[] = {
    {eItemPassive::MAGIC_SHIELD_PLIGHTNING, Effect::Fx_SplashLightning},
    {eItemPassive::MAGIC_SHIELD_PICE, Effect::Fx_SplashIce},
    {eItemPassive::MAGIC_SHIELD_PFIRE, Effect::Fx_SplashFire},
    {eItemPassive::MAGIC_SHIELD_PWIND, Effect::Fx_SplashStorm}};

// Show may return no object, hence the test. The scale is set on each use, so the effect does not
// depend on the size it had before.
void ShowSmash(const Vector3& point) {
    if (const Ref<SceneObject> smash = Show(Effect::Fx_P_Smash, point)) smash->transform()->localScale(math::kOne);
}

}  // namespace

void AproPlayer::SetActiveSkill() {
    int& equipped = UserData::User().ActiveSkillID;
    // The variable is a reference into the user data, so replacing NONE with SMASH changes the
    // stored choice as well, not just this player.
    if (equipped == static_cast<int>(eSKILLACTIVE::NONE)) equipped = static_cast<int>(eSKILLACTIVE::SMASH);
    m_eActiveSkill = static_cast<eSKILLACTIVE>(equipped);
    // With IsWindForce the animator gets the gun's number while m_eActiveSkill keeps the equipped
    // skill. This must therefore run again whenever IsWindForce changes, as SetEquipType does.
    m_Animator->SetInteger(AniParam::iActiveSkillID, IsWindForce ? kGunSkill : equipped);
}

// When dead he ignores the call silently; during a burst or another active skill it only plays the
// error sound, so a running clip is not restarted.
void AproPlayer::ActiveSkill() {
    if (m_curState == PlayerState::DIE) return;
    if (m_curState == PlayerState::Burst || m_curState == PlayerState::ActiveSkill) return Sound(strErrorSound);
    ChangeState(PlayerState::ActiveSkill);
    // Compares by enum order: GROUNDSMASH and the enumerators after it drop the path. Inserting or
    // reordering skills changes which ones do so.
    if (m_eActiveSkill >= eSKILLACTIVE::GROUNDSMASH) SetPathFinderNone();
    Perform(strActiveSkill);
}

void AproPlayer::OnAniSkillFire() {
    Shout();
    switch (m_eActiveSkill) {
        case eSKILLACTIVE::GROUNDSMASH: return GroundSmash();
        case eSKILLACTIVE::FIRESHARD:
            Sound("FireShard");
            Show(Effect::Fx_FireShard, _position(), transform()->rotation());
            return;
        case eSKILLACTIVE::SMASH:
            ShowSlash(kSmashSlash);
            SmashAt(Ahead(1.0f), true);
            return Shake(0.25f, 0.25f);
        default: Log::Debug("Empty");
    }
}

void AproPlayer::GroundSmash() {
    Sound("GroundRock");
    ShowSlash(kOverheadSlash);
    Show(Effect::Fx_VerticalRock, _position(), transform()->rotation());
    Shake(0.25f, 0.25f);
    // A copy, since those that die leave the list.
    for (const Ref<Monster>& monster : std::vector(MonsterManager::Instance()->m_ActiveMonster)) {
        // Entries can be null, and the angle test comes before the distance so that monsters
        // outside his front are left out.
        if (!monster || !IsAhead(monster->_position(), 90.0f)) continue;
        // The limit is a squared reach of 16, or 4 units. A monster 3 units away gives 9 and
        // falls, one 5 units away gives 25 and stands; exactly 4 units is already too far.
        if (Distance(monster->_position()) < Utility::mathfPow2(kGroundSmashReachPower)) monster->OnKnockDown();
    }
}

void AproPlayer::SmashAt(const Vector3& point, bool knocksDown) {
    ShowSmash(point);
    FindExplore(kSmashRadius, point, knocksDown);
}

// Either knocks down or wounds, never both: with IsStun set no damage is dealt here. Otherwise an
// attack of 100 deals 150.
void AproPlayer::FindExplore(float radius, const Vector3& _pos, bool IsStun) {
    for (const Ref<Monster>& monster : MonstersWithin(_pos, radius)) {
        if (IsStun) {
            monster->OnKnockDown();
        } else {
            monster->OnHit(UserData::AttackDamage() * kSkillFactor, false, kFighterAgro);
        }
    }
}

// Unlike FindExplore, this also scales by m_AddSpecialDamage, so the strength of a special skill
// reaches every blow of its clip. With an attack of 100 and a factor of 2, each monster takes 100
// * 1.5 * 2 = 300.
void AproPlayer::FindOverlapSphereHit(float raduis, const Vector3& _pos) {
    int found = 0;
    const std::vector<Ref<Monster>> struck = MonstersWithin(_pos, raduis, &found);
    // Whatever the sphere touches gives the blow its weight, even a target that is no registered monster.
    if (found > 0) SlowMotion(kLightHitStop, kHitStopScale);
    for (const Ref<Monster>& monster : struck) {
        // The effect is placed before the hit, while the monster's position can still be read; the
        // hit may kill it.
        FxAttackHit(eClassType, monster->_position() + math::kUp);
        monster->OnHit(UserData::AttackDamage() * kSkillFactor * m_AddSpecialDamage, false, kFighterAgro);
    }
}

void AproPlayer::OnAniEventFire() {
    for (const float yaw : {-kFireFanDegrees, kFireFanDegrees}) {
        // The dip is applied first and the yaw second, so both shots tilt equally and end up 35
        // degrees apart in heading. Multiplying by his rotation makes the fan follow his facing.
        const Quaternion aim = math::AngleAxis(yaw, math::kUp) * math::AngleAxis(-kFireDipDegrees, math::kLeft);
        Show(Effect::Fx_FireShooting, Above(2.0f), transform()->rotation() * aim);
    }
    // Ends the action itself, which is why Validate lists this event beside OnAniEnd for
    // ActiveSkill.
    EndAction(PlayerState::MOVE);
}

void AproPlayer::OnLastExplore() {
    Sound("CannonFire");
    StepForward(kLungeDistance);
    effectFootStep->Play();
    Show(Effect::Fx_Gunshot, TrFire->position(), TrFire->rotation());
    FindExplore(kCannonRadius, TrFire->position(), true);
    Shout();
}

void AproPlayer::Blast(Effect effect) {
    Show(effect, _position());
    Shake(0.5f, 0.25f);
    Sound("LightBlast");
    FindExplore(kBlastRadius, _position(), true);
    Shout();
}

void AproPlayer::OnAniExpolor() {
    Blast(Effect::Fx_P_LightningBlast);
}

void AproPlayer::OnAniLightBlast() {
    Blast(Effect::Fx_P_LightningBlast);
}

void AproPlayer::OnAniFireBlast() {
    Blast(Effect::Fx_P_FireBlast);
}

void AproPlayer::OnAniCharge(int value) {
    Fx_Play(value <= 0 ? BuffFx_Effect::ChargeYellow : BuffFx_Effect::ChargeBlue);
}

// Switches off the two spin effects whichever action has ended, so the clips that turned them on
// need no closing event of their own.
void AproPlayer::OnAniEnd() {
    EndAction(PlayerState::IDLE);
    fx_Rolling->SetActive(false);
    fx_SwirlVertical->SetActive(false);
}

void AproPlayer::SpeciallFire() {
    const auto& skills = UserData::s_listSpecialSkillApro;
    if (skills.empty() || m_curState == PlayerState::ActiveSkill || m_curState == PlayerState::Burst) return;
    // The result is the index of the weight drawn, so 0 is the 8 percent case and 1 the remaining
    // 92.
    if (Utility::Probability({kSpecialSkillPercent, 100 - kSpecialSkillPercent}) != 0) return;
    // The index is valid only if RandValue leaves out its upper bound: with 3 skills it must give
    // 0, 1 or 2. The empty list was turned away above.
    const UserData::SpecialSkill& skill = *skills[Utility::RandValue(0, static_cast<int>(skills.size()))];
    // Turns a percentage into a factor, so 150 becomes 1.5. It is set before the attack starts
    // because the clip's events read it.
    m_AddSpecialDamage = skill.Damage * 0.01f;
    SpecialBurstAttack(skill.SpecialID);
}

void AproPlayer::SpecialBurstAttack(float value) {
    m_Animator->applyRootMotion(true);
    // Set before BeginBurst fires the trigger, so that the animator already knows which special
    // attack to play.
    m_Animator->SetFloat(kSpecialSkillId, value);
    BeginBurst(Ani_SpecialAttack);
}

void AproPlayer::BeginBurst(AnimationId trigger) {
    LetGoOfAisha();
    Sound(strSpecial);
    ChangeState(PlayerState::Burst);
    FlashAndFreeze();
    StandStill();
    Perform(trigger);
}

void AproPlayer::FlashAndFreeze() {
    // A time scale of zero halts the game for half a second.
    SlowMotion(kFreezeSeconds, 0.0f);
    fxSpecialSkill->SetActive(true);
}

void AproPlayer::OnAniwhirlStart() {
    fx_Rolling->SetActive(true);
}

void AproPlayer::OnAniwhirl() {
    fx_Rolling->transform()->position(Above(1.0f));
    fx_Rolling->SetActive(true);
    Sound(strSword4Sound);
    FindOverlapSphereHit(kSpinRadius, _position());
}

void AproPlayer::OnAniwhirlUp() {
    // One point is asked for and used for both the explosion and the damage, so they coincide even
    // though the spot is random.
    const Vector3 point = Utility::GetRandomPosition(1, Ahead(2.0f), Vector3(2.0f)).front();
    Show(Effect::Fx_Explosion, point, transform()->rotation());
    Restart(fx_SwordWave);
    fx_Rolling->SetActive(true);
    fx_Rolling->transform()->position(Above(4.0f));
    Sound(strSword4Sound);
    FindOverlapSphereHit(kDragonRadius, point);
}

void AproPlayer::OnAniRollingVertical() {
    fx_SwirlVertical->SetActive(true);
    Sound(strSword4Sound);
    FindOverlapSphereHit(kSpinRadius, _position());
}

void AproPlayer::OnAniRollingVerticalEnd() {
    // Repeats the spin blow before the smash, so a monster in both areas is hit twice. The spin
    // reaches 2 units around him and the smash 1.25 around a point 2 ahead, so they overlap from
    // 0.75 to 2 units in front.
    OnAniRollingVertical();
    SmashAt(Ahead(2.0f), false);
    Shake(0.5f, 0.25f);
}

void AproPlayer::OnAniInfinity(float angle) {
    // Only the slash effect depends on m_slashApro; sound and damage follow without it.
    if (m_slashApro) {
        m_slashApro->transform()->localEulerAngles({0.0f, 0.0f, angle});
        m_slashApro->PlayKatanaInfinity();
    }
    Sound(strSword5Sound);
    FindOverlapSphereHit(kThousandCutsRadius, m_trHitPos->position());
}

void AproPlayer::OnAniInfinityEnd() {
    ShowSlash(kOverheadSlash);
    Sound("Explosion");
    Shake(0.5f, 0.25f);
    Show(Effect::Fx_WaveSmash, _position(), transform()->rotation());
}

void AproPlayer::OnScrewAttack() {
    Sound(strSword4Sound);
    fx_Screw->SetActive(true);
    FindOverlapSphereHit(kSpinRadius, m_trHitPos->position());
}

void AproPlayer::OnAssasisnAttack() {
    Restart(fx_SwordAssasin);
    FindOverlapSphereHit(kSpinRadius, _position());
}

void AproPlayer::OnAssasisnAttackInfinity() {
    Restart(fx_SwordAssasin);
    FindOverlapSphereHit(kFlurryRadius, m_trHitPos->position());
}

void AproPlayer::OnAssasisnAttackilSum() {
    fx_IilSum->SetActive(true);
    FindOverlapSphereHit(kSpinRadius, _position());
}

void AproPlayer::SetBurstSkill(bool isReady) {
    isBurstSkill = isReady;
    if (m_HpBar) m_HpBar->BurstActive(isReady);
}

void AproPlayer::BurstAttack() {
    if (!isBurstSkill) return;
    LetGoOfAisha();
    // The charge is used up before ActiveSkill runs, whatever that method then decides.
    SetBurstSkill(false);
    burstSkillLv = 0;
    ActiveSkill();
}

void AproPlayer::BurstAttackTuto() {
    ChangeState(PlayerState::Burst);
    StandStill();
    Perform(strBurst);
}

void AproPlayer::SetSplashSkill() {
    // Max stands for no splash. m_eSplashPassive keeps its old value in that case, so m_eSplash
    // has to be checked first.
    m_eSplash = Effect::Max;
    for (const auto& [passive, effect] : kSplashes) {
        if (!UserData::IsItemSkillPassive(passive)) continue;
        m_eSplash = effect;
        m_eSplashPassive = passive;
        return;
    }
}

bool AproPlayer::SpecialBurstExplosion() {
    // The weights are the other way round from SpeciallFire: index 1 is the 10 percent case here.
    if (Utility::Probability({100 - kCounterBurstPercent, kCounterBurstPercent}) != 1) return false;
    // The cooldown is asked about last, so only a burst that could otherwise start reaches that
    // call.
    if (m_eSplash == Effect::Max || !UserData::TryItemSkillPassiveCoolTime(m_eSplashPassive)) return false;
    BeginBurst(strBurst);
    return true;
}

void AproPlayer::OnAniFieldSplash() {
    if (m_eSplash != Effect::Max) Show(m_eSplash, math::Flat(_position()) + math::kUp * kSplashHeight);
}

void AproPlayer::SpacialAirBorne() {
    FlashAndFreeze();
    if (!MonsterManager::Instance()->m_listAirBornMonsters.empty()) SpecialAttack();
}

void AproPlayer::SpecialAttack() {
    // Started at 10 seconds, the combo is refused up to and including 13, since the comparison
    // admits equality.
    if (IsEventAction() || Clock::time() <= YasuoAttackDelay) return;
    StandStill();
    YasuoAttackDelay = Clock::time() + kAirComboInterval;
    ChangeState(PlayerState::AirBornAttack);
}

Routine AproPlayer::IYasuoAttack() {
    listAirBorn = MonsterManager::Instance()->m_listAirBornMonsters;
    // Null entries go first, so an emptied list ends the attack and back() below has something to
    // return.
    std::erase_if(listAirBorn, [](Ref<Monster> monster) { return !monster; });
    if (listAirBorn.empty()) co_return ChangeState(PlayerState::IDLE);

    Sound("Yasuo_Attack");
    Perform(AniParam::YasuoEndingId);
    Show(Effect::Fx_PImpactJump, _position());
    for (const Ref<Monster>& monster : listAirBorn) monster->IsYasuoAttack = true;

    const Vector3 prey = listAirBorn.back()->_position();
    const float angle = Utility::RandValue(0.0f, 360.0f) * math::kDegToRad;
    // Picks a random spot on a circle of 1.5 units around a point above the prey. At angle 0 he
    // hovers at prey plus (1.5, 1, -0.5). The prey's position is read once, so he does not follow
    // it.
    const Vector3 hover = prey + kHoverOffset + Vector3(math::Cos(angle), 0.0f, math::Sin(angle)) * kHoverRadius;
    for (float elapsed = 0.0f; elapsed < kHoverSeconds; elapsed += Clock::deltaTime()) {
        _position(hover);
        Face(prey);
        co_await Wait::NextFrame();
        // Something else changed the state during the hover, so the routine leaves without
        // overwriting it.
        if (m_curState != PlayerState::AirBornAttack) co_return;
    }
    // From here the clip decides: OnAniYasuoEnd deals the damage and moves on to MOVE.
    ChangeState(PlayerState::Wait);
}

void AproPlayer::ReleaseAirBorn() {
    for (const Ref<Monster>& monster : listAirBorn) {
        if (monster) monster->IsYasuoAttack = false;
    }
}

void AproPlayer::OnAniYasuoEnd() {
    if (!WaitsForClip()) return;
    m_damageHit->ShowCriticalImage();
    if (!listAirBorn.empty()) Sound(strSwordSound);
    ReleaseAirBorn();
    for (const Ref<Monster>& monster : listAirBorn) {
        if (!monster) continue;
        // Saved before the hit, because the monster may be gone afterwards and both effects still
        // need the spot.
        const Vector3 where = monster->_position();
        monster->OnHit(UserData::AttackDamage() * kAirComboFactor, false, kFighterAgro);
        FxAttackHit(eClassType, where);
        ShowSmash(math::Flat(where));
    }
    m_MonTarget = nullptr;
    ChangeState(PlayerState::MOVE);
}

/*
 * Turns a chosen target into blows: swings, finishers and the thrown weapon. `FindVisibleTargets`
 * sets `m_MonTarget`, `StartAttack` faces it and starts the combo or a finisher, and from then on
 * the events of the clips do the work, calling `OnAttack` and through it `FindAttackColider`. A
 * stun in `OnAttack` sets `m_IsFinishAttack`, which the next sword attack spends on a finisher
 * with a victim of its own, `targetFinish`. Hit-stops are only asked for here; the fighter's frame
 * loop carries them out.
 */
#include "battle_ui/hud/damage_hit.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/base/yield_instruction_cache.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/apro/apro_support.h"
#include "heroes/effects/fx_chain_lightning.h"
#include "heroes/effects/fx_slas_apro.h"
#include "heroes/projectiles/magic_missile.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

using namespace apro;

namespace {

constexpr float kSwordSight = 3.0f;
constexpr float kGunSight = 9.0f;
// The whole cone, halved before use to 42.5 degrees a side, unlike the swings below, which are
// given per side.
constexpr float kSwordViewAngle = 85.0f;
constexpr float kGunViewAngle = 360.0f;
constexpr float kWideSwing = 90.0f;  // degrees to each side
constexpr float kNarrowSwing = 45.0f;
// The root is about 2.45, so that is how far in units a blow carries.
constexpr float kSquaredReach = 6.0f;
// Also the size of the buffer for the physics query, so a fourth collider in the sphere is never
// looked at.
constexpr size_t kMostStruck = 3;
constexpr float kBystanderShare = 0.5f;
constexpr float kVampireHeal = 10.0f;
constexpr float kStunInterval = 20.0f;
constexpr float kItemSkillOffset = 0.125f;
constexpr int kMissileLevel = 10;
constexpr int kKnightCombat = 2;

constexpr float kFinisherFactor = 3.0f;
constexpr float kFinisherHitStop = 0.5f;
constexpr float kSlashHitStop = 0.3f;
constexpr float kDashLength = 4.0f;
constexpr float kLeastDashRoom = 1.0f;
constexpr float kDashRate = 20.0f;
constexpr float kDashSeconds = 0.5f;
constexpr float kThrowInterval = 1.25f;

constexpr AnimationId kAirComboReady = "bAirCombo";

Ref<Monster> MonsterOf(Ref<Collider> collider) {
    return MonsterManager::Instance()->TryGetMonster(collider->object()->id());
}

}  // namespace

float AproPlayer::getViewDistance() {
    return ViewDistance = IsWindForce ? kGunSight : kSwordSight;
}

bool AproPlayer::HasLiveTarget() const {
    return m_MonTarget && m_MonTarget->HP > 0.0f;
}

bool AproPlayer::IsAhead(const Vector3& point, float halfCone) const {
    const Vector3 direction = math::Normalized(point - _position());
    // The cosine falls as the angle grows, so a larger one means nearer to straight ahead: for 45
    // degrees the limit is about 0.71, and a point 30 degrees off gives 0.87 and passes, while one
    // at 60 gives 0.5 and does not.
    return glm::dot(transform()->forward(), direction) > math::Cos(halfCone * math::kDegToRad);
}

std::vector<Ref<Monster>> AproPlayer::MonstersWithin(const Vector3& centre, float radius, int* found) {
    std::vector<Ref<Monster>> monsters;
    const int count = physics::OverlapSphere(centre, radius, collders, TargetMask);
    if (found) *found = count;
    for (int i = 0; i < count; ++i) {
        if (const Ref<Monster> monster = MonsterOf(collders[i])) monsters.push_back(monster);
    }
    return monsters;
}

// Prefers a monster in his view to a nearer one outside it: of one 1 unit behind him and one 2
// units ahead, the sword takes the second. With none in view he takes the monster of the nearest
// collider, on whatever side, which may be null.
void AproPlayer::FindVisibleTargets() {
    m_MonTarget = nullptr;
    const std::span found(collders.data(),
                          physics::OverlapSphere(_position(), getViewDistance(), collders, TargetMask));
    if (found.empty()) return;
    std::stable_sort(found.begin(), found.end(), [this](Ref<Collider> a, Ref<Collider> b) {
        return Distance(a->transform()->position()) < Distance(b->transform()->position());
    });

    ViewAngle = IsWindForce ? kGunViewAngle : kSwordViewAngle;
    for (const Ref<Collider>& collider : found) {
        if (IsAhead(collider->transform()->position(), ViewAngle / 2.0f)) m_MonTarget = MonsterOf(collider);
        if (m_MonTarget) return;
    }
    m_MonTarget = MonsterOf(found.front());
}

// Needs a target, which it faces without a test. Calls that come within `AttackDelay` of the last
// attack are dropped: at the default 0.25, one begun at 10 s blocks others until 10.25. `finisher`
// lets the caller choose the version with or without the zoom in.
void AproPlayer::StartAttack(void (AproPlayer::*finisher)()) {
    if (Clock::time() < AttackTime) return;
    m_Animator->applyRootMotion(true);
    Face(m_MonTarget->_position());
    AttackTime = Clock::time() + AttackDelay;
    m_Animator->SetInteger(AniParam::iATCount, UserData::ComboCount());
    // In gun mode the flag stays set, and the finisher waits until he attacks with the sword
    // again.
    if (m_IsFinishAttack && !IsWindForce) return (this->*finisher)();

    ChangeState(PlayerState::ATTACK);
    m_Animator->SetFloat(AniParam::iStamina, UserData::Stamina());
    // The leap of the air combo freezes the game, so the animator goes into it only when it will catch somebody.
    const bool anyInTheAir = !MonsterManager::Instance()->m_listAirBornMonsters.empty();
    m_Animator->SetBool(kAirComboReady, anyInTheAir && Clock::time() > YasuoAttackDelay);
    AniAttack(true);
}

void AproPlayer::OnAniEventHit(float angle) {
    OnAttack(angle, kWideSwing);
}

void AproPlayer::OnAniEventHitSmall(float angle) {
    OnAttack(angle, kNarrowSwing);
}

// Unlike `OnAttack` it sets off no item passive and no stun, and needs no target.
void AproPlayer::AniEventSkillHit() {
    FindAttackColider(UserData::AttackDamage(), kWideSwing);
}

void AproPlayer::OnAttack(float angle, float halfCone) {
    effectFootStep->Play();
    if (!m_MonTarget) return;
    Sound(strSword4Sound);
    ShowSlash(angle);

    if (const uint32_t passive = UserData::GetWeapon()->ItemPassive; passive != 0) {
        ItemSkill(DataTableHelper::GetItemPassiveBuff(passive).Type);
    }
    // The delay starts at 30, so the first 30 s of game time bring no stun; after each one at
    // least 20 s must pass.
    if (Clock::time() > m_StunDelayTime && UserData::IsStunAttack()) {
        // Read by the next `StartAttack`, which then plays a finisher in place of a swing.
        m_IsFinishAttack = true;
        m_StunDelayTime = Clock::time() + kStunInterval;
        Show(Effect::ToonStun, m_MonTarget->_position() + math::kUp * 2.0f);
        m_MonTarget->OnGroggy();
        SlowMotion(kHeavyHitStop, kHitStopScale);
    }
    FindAttackColider(UserData::AttackDamage(), halfCone);
    SpeciallFire();
}

void AproPlayer::ShowSlash(float angle) const {
    if (!m_slashApro) return;
    m_slashApro->transform()->localEulerAngles({0.0f, 0.0f, angle});
    m_slashApro->Play();
}

void AproPlayer::Shout() const {
    Sound(strSoundManAttack, iSoundManValue);
}

// Strikes what is both in the sphere around his hit point and within reach and cone as measured
// from himself. The chosen target takes the full damage, others half: with 40, it takes 40 and a
// bystander 20.
void AproPlayer::FindAttackColider(float damage, float angle) {
    std::array<Ref<Collider>, kMostStruck> touched;
    physics::OverlapSphere(m_trHitPos->position(), HitSphere, touched, TargetMask);

    bool anyInReach = false;
    bool anyCritical = false;
    for (const Ref<Collider>& collider : touched) {
        if (!collider) continue;
        const Vector3 where = collider->transform()->position();
        if (Distance(where) > kSquaredReach || !IsAhead(where, angle)) continue;
        // Set before the look at the monster, so a swing that meets only a corpse still ends in
        // the shake.
        anyInReach = true;
        const Ref<Monster> monster = MonsterOf(collider);
        if (!monster || monster->HP <= 0.0f) continue;

        FxAttackHit(eClassType, monster->_position() + math::kUp);
        const bool isCritical = UserData::IsCritical();
        monster->OnHit(monster == m_MonTarget ? damage : damage * kBystanderShare, isCritical, kFighterAgro);
        // Several criticals in one swing share one image and one shout.
        if (isCritical && !std::exchange(anyCritical, true)) {
            m_damageHit->ShowCriticalImage();
            Shout();
        }
        // The critical is tested first, because asking for the passive starts its cool-down and an
        // ordinary blow must not use it up.
        if (isCritical && UIGameManager::Instance()->UsePassiveSkill(eItemPassive::ATK_VAMP)) {
            AddHP(kVampireHeal, false);
        }
        if (isCritical || monster->HP <= 0.0f) SlowMotion(kHeavyHitStop, kHitStopScale);
    }

    if (!anyInReach) return;
    // Left out after a critical, whose own hit-stop it would replace.
    if (eClassType == WeaponClassType::Berserker && !anyCritical) SlowMotion(kLightHitStop, kHitStopScale);
    Shake(0.125f, 0.1f);
}

void AproPlayer::FxAttackHit(WeaponClassType eClass, const Vector3& pos) {
    const bool isLight = eClass == WeaponClassType::Gladiator || eClass == WeaponClassType::Assassin;
    Show(isLight ? Effect::Fx_AttackHitKatana : Effect::Fx_AttackHit, pos);
}

// Must have a target, since several cases use it untested; `OnAttack` sees to that.
void AproPlayer::ItemSkill(eItemPassive type) {
    // Asking starts the cool-down, so only the passives that a swing sets off may ask.
    const auto use = [type] { return UIGameManager::Instance()->UsePassiveSkill(type); };
    const Vector3 front = Ahead(kItemSkillOffset);
    const Quaternion facing = transform()->rotation();
    const auto twist = [&](Effect effect) {
        if (use()) Show(effect, front + math::kUp, facing);
    };

    switch (type) {
        case eItemPassive::ICE_SPEAR:
            if (use()) Show(Effect::Fx_SpearICE, m_MonTarget->_position());
            break;
        case eItemPassive::EARTHS_WARTH:
            if (use()) Show(Effect::Fx_WaveSmash, m_MonTarget->_position(), facing);
            break;
        case eItemPassive::MAGIC_TORNADO:
            if (use()) Show(Effect::Tornado, front, facing);
            break;
        case eItemPassive::CHAINLIGHTING:
            if (use()) Fx_Pool::Instance()->chainLighning->SetData(front, MonsterManager::Instance()->m_ActiveMonster);
            break;
        case eItemPassive::LIGHTNINGSTORM:
            if (use()) OnLightingStorm(front);
            break;
        case eItemPassive::HELLFIRE:
            if (use()) m_MonTarget->OnFireColumn();
            break;
        case eItemPassive::MAGIC_MISSILE:
            if (const Ref<SceneObject> missile = use() ? Show(Effect::Fx_MagicMissile, Above(1.0f)) : nullptr) {
                missile->GetComponent<MagicMissile>()->SetTarget(m_MonTarget->transform(), kMissileLevel);
            }
            break;
        case eItemPassive::MAGIC_SWORDTWIST: return twist(Effect::Fx_SwordTwist);
        case eItemPassive::MAGIC_SWORDTWIST_ICE: return twist(Effect::Fx_SwordTwistIce);
        case eItemPassive::MAGIC_SWORDTWIST_LIGHTNING: return twist(Effect::Fx_SwordTwistLightning);
        case eItemPassive::MAGIC_SOULSWORD:
            if (use()) Fx_Pool::Instance()->SoulSwordFire(m_MonTarget->transform());
            break;
        case eItemPassive::MAGIC_FIREINFERNO:
            if (use()) OnFireExpolor(front);
            break;
        default: break;
    }
}

void AproPlayer::OnLightingStorm(const Vector3& pos) {
    Show(Effect::Fx_StraightLighting, pos, transform()->rotation());
}

void AproPlayer::OnFireExpolor(const Vector3& pos) {
    Show(Effect::Fx_StraightFire, pos, transform()->rotation());
}

void AproPlayer::OnAniLastAttack(float angle) {
    Shout();
    StepForward(kLungeDistance);
    effectFootStep->Play();
    if (!HasLiveTarget()) return;
    Sound(strSword4Sound);
    ShowSlash(angle);

    const Vector3 where = m_MonTarget->_position();
    if (eClassType == WeaponClassType::Knight && UserData::GetWeapon()->COMBAT == kKnightCombat) {
        Show(Effect::Fx_SlashLastSpark, where);
    } else if (eClassType == WeaponClassType::Berserker) {
        Show(Effect::Fx_VerticalRockSmall, where, transform()->rotation());
    }
    // Reaches only the target, within about 2.45 units, and knocks it down without passing on any
    // damage.
    if (Distance(where) < kSquaredReach) {
        FxAttackHit(eClassType, where + math::kUp);
        m_MonTarget->OnKnockDown();
        SlowMotion(kLightHitStop, kHitStopScale);
        Shake(0.15f, 0.15f);
    }
    FindVisibleTargets();
}

void AproPlayer::OnAniCounter() {
    ChangeState(PlayerState::IDLE);
    SlowMotion(kHeavyHitStop, kHitStopScale);
    Shake(0.2f, 0.2f);
    Sound(strSwordSound);
    Shout();
    effectFootStep->Play();
    StepForward(kLungeDistance);
    if (m_slashApro) m_slashApro->Play();
    m_Animator->SetBool(AniParam::bCounter, false);
}

void AproPlayer::OnAniEventSlash() {
    SlowMotion(kSlashHitStop, kHitStopScale);
}

void AproPlayer::OnAniEventSlow() {
    powerAura->SetActive(true);
}

void AproPlayer::OnAniEventKick() {
    Log::Debug("EventKick");
}

void AproPlayer::FinishAttack() {
    BeginFinisher();
    m_zoom.Stop();
    // The clip starts from the zoom's callback; `FinishAttackAuto` does without this zoom and
    // starts it at once.
    m_zoom = StartRoutine(InGameManager::Instance()->IFinishMoveZoomIn(Bind(this, &AproPlayer::PlayFinisherClip)));
}

void AproPlayer::FinishAttackAuto() {
    BeginFinisher();
    PlayFinisherClip();
}

void AproPlayer::BeginFinisher() {
    m_IsFinishAttack = false;
    ChangeState(PlayerState::FINISH);
    AniAttack(false);
    // Kept apart because `OnAniEventFinishHit` clears `m_MonTarget`, while `OnAniFinishAddHit`
    // still needs the victim.
    targetFinish = m_MonTarget;
}

void AproPlayer::PlayFinisherClip() {
    m_Animator->applyRootMotion(true);
    m_Animator->SetFloat(AniParam::fFinishAttack, m_AniFinishID);
    Perform(AniParam::FinishAttackid);
}

void AproPlayer::ZoomOut(Callback<> then) {
    // One handle serves both zooms, so a zoom in still under way is cut off before the way back
    // begins.
    m_zoom.Stop();
    // The manager runs it, since the fighter may be on his way out of the scene.
    const Ref<InGameManager> run = InGameManager::Instance();
    m_zoom = run->StartRoutine(run->IFinishMoveZoomOut(std::move(then)));
}

Routine AproPlayer::FinishMove() {
    fx_IilSum->SetActive(true);
    float length = kDashLength;
    const auto wall =
        physics::Raycast(Above(1.0f), transform()->forward(), physics::kUnlimited, LayerMask::Of({"Wall"}));
    // With a wall nearer than 1 unit there is no dash, up to 4 he goes half way to it, and beyond
    // that the full 4: a wall at 3 gives 1.5, one at 6 gives 4.
    if (wall && wall->distance < kDashLength) {
        if (wall->distance < kLeastDashRoom) co_return;
        length = wall->distance / 2.0f;
    }

    Sound("IisumStart_Attack");
    m_damageHit->ShowFinishImage();
    if (targetFinish) Face(targetFinish->_position());
    Show(Effect::Fx_GroundRock, Above(0.1f));
    const Vector3 goal = Ahead(length);
    for (float elapsed = 0.0f; elapsed < kDashSeconds;) {
        co_await YieldInstructionCache::WaitForEndOfFrame;
        elapsed += Clock::deltaTime();
        // Covers a share of the way that is left, so he starts fast and slows down: at 60 frames a
        // second the share is 20/60, a third each frame.
        _position(math::Slerp(_position(), goal, Clock::deltaTime() * kDashRate));
    }
    Sound("IiSumEnd_Attack");
}

void AproPlayer::OnAniEventFinishHit(float id) {
    if (!targetFinish) return;
    effectFootStep->Play();
    Sound("Finsh_Attack");
    SlowMotion(kFinisherHitStop, kHitStopScale);
    targetFinish->OnFinishHit(UserData::AttackDamage() * kFinisherFactor, id);
    FxAttackHit(eClassType, targetFinish->_position() + math::kUp);
    m_damageHit->ShowCriticalImage();
    m_MonTarget = nullptr;
}

void AproPlayer::OnAniFinishAddHit() {
    Shout();
    Sound(strSword4Sound);
    // Shout and sound come even without a victim; only the rest needs one.
    if (!targetFinish) return;
    FxAttackHit(eClassType, targetFinish->_position() + math::kUp * 1.5f);
    targetFinish->OnFinishAddHit();
    Show(Effect::Fx_HitBlood, targetFinish->_position() + math::kUp);
}

void AproPlayer::OnAniEventEnd() {
    // The event may come after something else has taken over, and that state must stay.
    if (m_curState != PlayerState::FINISH) return;
    ZoomOut(Bind(this, [this] {
        m_Animator->applyRootMotion(true);
        ChangeState(PlayerState::MOVE);
    }));
}

void AproPlayer::ThrowWeapon() {
    // Any stamina above zero is enough, even less than the 1 that the throw costs.
    if (IsEventAction() || Clock::time() <= m_ThrowAttackDelay || UserData::Stamina() <= 0.0f) return;
    UseStamina(1.0f);
    ChangeState(PlayerState::DrawAttack);
    m_Animator->applyRootMotion(true);
    StandStill();
    PerformNow(Ani_LongAttack);
    Fx_Play(BuffFx_Effect::ChargeYellow);
    m_ThrowAttackDelay = Clock::time() + kThrowInterval;
}

void AproPlayer::OnAniThrowWeapon() {
    WeaponHide();
    // In a story he makes the gesture and the weapon disappears, but nothing flies.
    if (m_curState == PlayerState::Story) return;
    Show(Effect::Fx_ThrowLight, TrFire->position(), transform()->rotation());
    Sound("CannonFire");
}

void AproPlayer::OnAniThrowWeaponEnd() {
    if (m_curState == PlayerState::Story) return;
    ChangeState(PlayerState::IDLE);
    // Leaving DrawAttack shows the weapon already; this covers the event arriving in another
    // state, when that tidying does not run.
    WeaponVisible();
}

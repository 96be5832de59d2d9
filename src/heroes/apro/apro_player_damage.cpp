/*
 * Turns incoming blows into lost HP, a visible reaction and, at the end, death. The hit methods
 * decide whether a blow counts, then let it be blocked, knock the fighter back or simply draw
 * blood. They scale damage by UserData::Defence() and pass it to SubtractHP, which applies curses
 * and chooses between survival, a last-moment rescue and Die. Reaction states are set before the
 * HP loss, or guarded by IsGameOver() after it, so that DIE stands.
 */
#include "battle_ui/hud/damage_hit.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/hud/ui_player_hp.h"
#include "foundation/common/utility.h"
#include "heroes/apro/apro_support.h"
#include "heroes/input/character_move_joy_stick.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

using namespace apro;

namespace {

constexpr Color kBloodRed{1.0f, 0.0f, 0.0f};
constexpr float kBloodYaw = 1.0f;
constexpr float kBlockedShare = 0.5f;  // of the damage gets through
constexpr float kRecoilDistance = 1.25f;
constexpr float kEvadeDistance = 2.5f;
constexpr float kWallRayHeight = 0.1f;  // clear of the floor, on which the walls stand
constexpr float kKnockDownSeconds = 1.0f;
constexpr float kBlockMoveSeconds = 0.5f;
constexpr float kTrapStunSeconds = 3.2f;
constexpr float kProtectionSeconds = 10.0f;
constexpr int kCursedGoldLoss = 10;
constexpr AnimationId kDamageWall = "DamageWall";

constexpr std::pair<eItemPassive, Effect> kShields[] = {
    {eItemPassive::MAGIC_SHIELD_FIRE, Effect::Fx_SHIELD_FIRE},
    {eItemPassive::MAGIC_SHIELD_ICE, Effect::Fx_SHIELD_ICE},
    {eItemPassive::MAGIC_SHIELD_WIND, Effect::Fx_SHIELD_WIND},
    {eItemPassive::MAGIC_SHIELD_LIGHTNING, Effect::Fx_SHIELD_LIGHTING}};

Ref<SceneObject> ShowBlood(const Vector3& point) {
    return Show(Effect::Fx_HitBlood, point, math::AngleAxis(kBloodYaw, math::kUp));
}

}  // namespace

void AproPlayer::OnHit(float damage) {
    if (IsGameOver() || m_curState == PlayerState::Burst) return;
    // Once the last splash has ended it is the pool's again, and may be playing for somebody else.
    if (effectHit && effectHit->activeSelf()) {
        effectHit->transform()->position(Above(1.0f));
        effectHit->GetComponentInChildren<ParticleSystem>()->Play();
    } else {
        effectHit = ShowBlood(Above(1.0f));
    }
    Flash(kBloodRed);
    // Defence() is a factor on the damage, so a lower value protects better: at 0.7, a blow of 20
    // costs 14 HP before curses.
    SubtractHP(UserData::Defence() * damage);
}

void AproPlayer::OnHit(Ref<Transform> _target, float damage) {
    if (!CanBeStruck() || SpecialBurstExplosion()) return;
    // Having the buff replaces the stamina block. At 30 percent, a roll of 29 blocks without using
    // stamina, while a roll of 30 goes on to the knock-back below even if stamina is left.
    if (const std::optional<int> percent = UserData::TryGetValueAishaBuff(eAISHABUFF::AutoDefence)) {
        if (Utility::RandValue(0, 100) < *percent) {
            effectAuotShield->SetActive(true);
            return OnBlock(_target, damage);
        }
    } else if (UserData::Stamina() > 0.0f) {
        OnBlock(_target, damage);
        return UseStamina(1.0f);
    }
    ShowBlood(Above(1.0f));
    Flash(kBloodRed);
    OnHitKnockBack(_target, UserData::Defence() * damage);
}

// Half of the scaled damage still gets through: 40 with a Defence() of 0.8 costs 16 HP. The loss
// follows the change to BLOCK, so a blow that kills even so ends in DIE.
void AproPlayer::OnBlock(Ref<Transform> _target, float _curDamage) {
    RecoilFrom(_target);
    ChangeState(PlayerState::BLOCK);
    Sound(strSoundBlock);
    PerformNow(Ani_Block);
    Show(Effect::Fx_HitBLock, Above(2.0f));
    SubtractHP(UserData::Defence() * _curDamage * kBlockedShare);
    // Shields are tried in table order and the first that UsePassiveSkill grants ends the search,
    // so a block shows at most one.
    for (const auto& [passive, effect] : kShields) {
        if (!UIGameManager::Instance()->UsePassiveSkill(passive)) continue;
        Show(effect, Above(1.0f));
        return;
    }
}

// Takes damage that OnHit has already scaled by Defence(), so it is not scaled again. SubtractHP
// stays last, or the knock-back would follow Die and replace its state.
void AproPlayer::OnHitKnockBack(Ref<Transform> _target, float damage) {
    if (!CanBeStruck()) return;
    m_Animator->applyRootMotion(true);
    Perform(AniParam::KnockBack);
    ChangeState(PlayerState::KNOCKBACK);
    RecoilFrom(_target);
    SubtractHP(damage);
}

// Turns to the source and sets the goal straight away from it. Standing at x = 3 with the source
// at x = 1, the goal is x = 4.25.
void AproPlayer::RecoilFrom(Ref<Transform> source) {
    LookAt(source);
    vBackMovePos = _position() + math::Normalized(_position() - source->position()) * kRecoilDistance;
}

void AproPlayer::OnHitKnockDown(Ref<Transform> _target, float damage) {
    if (!CanBeStruck() || m_curState == PlayerState::BLOCK) return;
    m_IsAutoPlay ? OnHit(_target, damage) : OnHit(damage);
}

void AproPlayer::OnSkillHit(float damage) {
    if (!CanBeStruck()) return;
    StandStill();
    Perform(strHiT);
    OnHit(damage);
}

void AproPlayer::OnHitTrap(float damage) {
    if (!CanBeStruck()) return;
    OnHit(damage);
    // OnHit may have killed him, and the shock must not replace DIE.
    if (IsGameOver()) return;
    Perform(AniParam::Ani_Shock);
    ChangeState(PlayerState::TrapHit);
    m_trapStun = tween::DelayedCall(kTrapStunSeconds, Bind(this, [this] { ChangeState(PlayerState::IDLE); }));
}

void AproPlayer::Flash(const Color& color) const {
    if (m_damageHit) m_damageHit->ShowHitImage(color);
}

void AproPlayer::SubtractHP(float value) {
    // Once the way out is taken the run is won: a late blow must not bring the fighter to the next floor dead.
    if (m_curState == PlayerState::DIE || UIGameManager::Instance()->IsExitTaken()) return;
    if (UserData::IsCurse(CurseType::DamageMoney)) UIGameManager::Instance()->SubtractGold(kCursedGoldLoss);
    if (UserData::IsCurse(CurseType::DamageUp)) value *= 2.0f;
    // The text shows whole points while HP loses the exact value: 12.6 doubled by the curse reads
    // 25 and costs 25.2.
    Fx_Pool::Instance()->ActiveDamageTextMesh(_position(), static_cast<int>(value), true);
    UserData::HP(UserData::HP() - value);

    if (!IsGameOver()) {
        Sound(strSoundHit);
    } else if (UserData::IsEquipAishaBuff(eAISHABUFF::DeathInvincible) && !IsInvincble) {
        CheatDeath();
    } else {
        Die();
    }
    RefreshBar(&UIPlayerHP::UpdateHp);
}

void AproPlayer::CheatDeath() {
    UserData::HP(1.0f);
    // A protection time already set is kept: another rescue restores 1 HP but neither extends the
    // time nor takes a second aura from the pool.
    if (fInvincible > 0.0f) return;
    fInvincible = Clock::time() + kProtectionSeconds;
    InvincibleAura = Fx_Pool::Instance()->GetInstanceObject(Effect::Fx_pAura);
    if (!InvincibleAura) return;
    InvincibleAura->transform()->SetParent(transform(), false);
    InvincibleAura->transform()->localPosition(math::kZero);
    InvincibleAura->transform()->localRotation(math::kIdentity);
    InvincibleAura->SetActive(true);
}

void AproPlayer::Die() {
    m_MonTarget = nullptr;
    // Set early because SubtractHP and Heal both turn back in this state, so later blows and heals
    // no longer touch HP.
    ChangeState(PlayerState::DIE);
    if (InvincibleAura) InvincibleAura->SetActive(false);
    StandStill();
    LetGoOfAisha();
    pathFinder->isStopped(true);
    Perform(AniParam::Die);
    Sound(strSoundDie);
    UIGameManager::Instance()->ActiveJoySick(false);
    InGameManager::Instance()->GameOver();
}

void AproPlayer::OnEvade() {
    if (IsEventAction()) return;
    effectFootStep->Play();
    m_MonTarget = nullptr;
    FaceStick(MoveStick->rot);
    ChangeState(PlayerState::Evade);
    AniAttack(false);
    Perform(AniParam::Evadge);
    vBackMovePos = Ahead(kEvadeDistance);
}

void AproPlayer::OnAniEvade() {
    if (UIGameManager::Instance()->UsePassiveSkill(eItemPassive::MAGIC_METEOR)) {
        Show(Effect::Fx_FireMeteor, _position());
    }
}

/// Ends early when the state changes, so that an evade, a skill or death is not overwritten.
Routine AproPlayer::SlideTo(Vector3 pos, float seconds) {
    const PlayerState state = m_curState;
    for (float elapsed = 0.0f; elapsed < seconds && m_curState == state;) {
        elapsed += Clock::deltaTime();
        // Each frame covers a share of what remains, so the slide starts fast and eases out. With
        // speed at 5 and a frame of 0.02 seconds, the share is a tenth.
        _position(math::Slerp(_position(), pos, Clock::deltaTime() * speed));
        co_await Wait::NextFrame();
    }
}

Routine AproPlayer::IKnockBackMove(Vector3 pos, float wait) {
    StandStill();
    const PlayerState state = m_curState;
    // The ray runs backwards because RecoilFrom turns the fighter to the source, and it reaches as
    // far as the recoil would take him. With a wall that near, the slide is skipped.
    if (state == PlayerState::KNOCKBACK &&
        physics::Raycast(Above(kWallRayHeight), -transform()->forward(), kRecoilDistance, LayerMask::Of({"Wall"}))) {
        ChangeState(PlayerState::WallBound);
        co_return Perform(kDamageWall);
    }

    co_await SlideTo(pos, wait);
    if (m_curState != state) co_return;
    m_Animator->applyRootMotion(true);
    ChangeState(PlayerState::IDLE);
}

Routine AproPlayer::IKnockDownMove(Vector3 pos) {
    StandStill();
    LetGoOfAisha();
    m_MonTarget = nullptr;
    pathFinder->speed(0.0f);
    const Vector3 start = _position();
    co_await SlideTo(pos, kKnockDownSeconds);
    if (m_curState != PlayerState::KnockDown) co_return;

    // No ray is cast here; the ground covered decides. A fall stopped after 0.8 units counts as
    // meeting a wall, while one of 2 units goes on to GetUp.
    const bool metWall = glm::distance(start, _position()) < kRecoilDistance;
    ChangeState(metWall ? PlayerState::WallBound : PlayerState::GetUp);
    if (metWall) Perform(kDamageWall);
}

Routine AproPlayer::BlockMove(Ref<Transform> _tr) {
    LookAt(_tr);
    co_await SlideTo(_position() + _tr->forward(), kBlockMoveSeconds);
    ChangeState(PlayerState::MOVE);
}

void AproPlayer::OnAniGetUp() {
    m_Animator->applyRootMotion(true);
    if (m_curState != PlayerState::Story) ChangeState(PlayerState::IDLE);
}

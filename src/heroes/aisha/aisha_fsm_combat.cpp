/*
 * Aisha looks for the nearest monster, shoots it with plain or magic arrows, casts, and reacts to
 * being hit. Her step methods pick the next Curstate: in battle, idling leads to searching,
 * searching to firing, and firing back to searching or into a special attack. They start the
 * clips, while arrows and most effects appear later, from the OnAni methods that the clips call.
 * Both sides share eTYPE_MAGIC, the kind of magic, and m_MagicArrowCount, the charged arrows left.
 * Clip events leave Curstate alone while she holds hands.
 */
#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/hud/ui_game_manager.h"
#include "foundation/common/utility.h"
#include "foundation/device/localize_manager.h"
#include "foundation/device/sound_manager.h"
#include "foundation/profile/user_data.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/ani_param.h"
#include "heroes/apro/apro_player.h"
#include "monsters/monster_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

namespace {

using Effect = Fx_Pool::EffectType;
using Magic = AishaFSM::TYPE_MAGIC;

constexpr float kSearchRadius = 10.0f;
constexpr float kSteeredSearchRadius = 15.0f;
constexpr int kMagicPercent = 20;
constexpr int kSpecialPercent = 20;
// The wait between casts begun by MagicCasting. ActiveHell and ActiveMagicArrow call BeginCast
// directly and are not held back by it.
constexpr float kCastSeconds = 20.0f;
constexpr int kArrowsPerCast = 3;
constexpr float kShootingBlend = -0.02f;
constexpr float kCastEffectHeight = 4.0f;
constexpr Vector3 kArrowShowerOffset{0.0f, 15.0f, 6.0f};
constexpr float kHealHp = 20.0f;
constexpr float kCursePerHit = 10.0f;
constexpr float kCursePerSoulDrain = 20.0f;
constexpr int kHurtLines = 3;
constexpr const char* kHurtSound = "Girl_Hit";

// Plain arrows come from no buff, so their `buff` is empty and ChooseMagic passes over them. Their
// `cast` is never spawned, because OnAniMagicFire tests for eNORMAL first.
struct MagicKind {
    Magic kind;
    std::optional<eAISHABUFF> buff;
    Effect arrow;
    Effect cast;
};

// In the order of `TYPE_MAGIC`, which is also the order in which her buffs are asked.
constexpr MagicKind kMagic[] = {
    {Magic::eNORMAL, std::nullopt, Effect::Fx_AishaArrow, Effect::Max},
    {Magic::eFIRE, eAISHABUFF::MAGIC_FIREMISSILE, Effect::Fx_AishaArrowFire, Effect::Fx_Buff_Fire},
    {Magic::eICE, eAISHABUFF::MAGIC_ICEMISSILE, Effect::Fx_AishaArrowIce, Effect::Fx_Buff_Ice},
    {Magic::eLIGHTING, eAISHABUFF::MAGIC_LIGHTING, Effect::Fx_ArrowLightning, Effect::Fx_Buff_Lighting},
    {Magic::eSTORM, eAISHABUFF::MAGIC_STORM, Effect::Fx_ArrowStorm, Effect::Fx_Buff_Storm},
};

// Indexes by the enum's value, so a new kind needs its row at the matching place: eICE is 2 and
// must find the third row.
const MagicKind& Of(Magic kind) {
    return kMagic[static_cast<int>(kind)];
}

// RandValue leaves out its upper bound, as the skill index in SpecialAttack relies on too. A
// chance of 20 therefore wins on the draws 0 to 19 out of 0 to 99.
bool Chance(int percent) {
    return Utility::RandValue(0, 100) < percent;
}

void Play(std::string_view sound) {
    SoundManager::Instance()->PlaySound(sound);
}

void Say(std::string_view key) {
    BattleSystemMessage::Instance()->ShowMessageAisha(LocalizeManager::Instance()->GetUIValue(key));
}

}  // namespace

// The first equipped buff in table order wins, because the kind is then no longer eNORMAL: with
// both fire and storm equipped she gets fire. A kind that was already set is kept, and only the
// weapon is swapped.
void AishaFSM::ChooseMagic() {
    for (const MagicKind& magic : kMagic) {
        if (eTYPE_MAGIC == Magic::eNORMAL && magic.buff && UserData::IsEquipAishaBuff(*magic.buff))
            eTYPE_MAGIC = magic.kind;
    }
    if (eTYPE_MAGIC == Magic::eNORMAL) return;
    objWeapos[0]->SetActive(false);
    objWeapos[1]->SetActive(true);
}

void AishaFSM::IdleController() {
    SetAniMove(0.0f);
    // Raised here because SetRuneDrop only records the rune. IsDrop reads this same parameter, so
    // a carried rune also keeps her out of the search below.
    if (eSTATE_RUNE != STATE_DROP_RUNE::eNONE) m_Animator->SetBool(bDrop, true);
    if (!MonsterManager::Instance()->IsBattle || !IsBow) return m_Animator->SetBool(bBattle, false);
    if (IsDrop()) return;
    m_Animator->SetBool(bBattle, true);
    Curstate = StateType::eATTACKSERCH;
}

// Null when no monster is in range. The buffer holds ten colliders, so in a larger crowd the
// nearest is chosen among those reported. Distances are squared, which does not change their
// order, and on a tie the earlier one stays.
Ref<Transform> AishaFSM::FindVisibleTargets() {
    fAttackRadius = IsAutoPlay ? kSearchRadius : kSteeredSearchRadius;
    const int count = physics::OverlapSphere(_position(), fAttackRadius, colider, LayerMask::Of({"Monster"}));
    Ref<Transform> nearest;
    for (const Ref<Collider>& collider : std::span(colider).first(count)) {
        const Ref<Transform> candidate = collider->transform();
        if (!nearest || Distance(candidate->position()) < Distance(nearest->position())) nearest = candidate;
    }
    return nearest;
}

bool AishaFSM::AimAtNearest() {
    const Ref<Transform> target = FindVisibleTargets();
    if (!target) return false;
    LookAt(target);
    ChangeState(StateType::eATTACKFIRE);
    return true;
}

// The next roll is put off whether this one wins or not: a roll at second 40 bars another until
// second 70 has passed.
bool AishaFSM::RollMagic() {
    if (Clock::time() <= m_MagicRandTime) return false;
    m_MagicRandTime = Clock::time() + kMagicRollSeconds;
    return Chance(kMagicPercent);
}

void AishaFSM::AttackSearch() {
    pathFinder->isStopped(false);
    // The roll comes first, so it uses up its turn even when she has no magic to cast.
    if (RollMagic() && eTYPE_MAGIC != Magic::eNORMAL) {
        SetAniMove(kStandStill);
        ChangeState(StateType::eMAGICCASTING);
    } else if (!AimAtNearest()) {
        SetAniMove(0.0f);
        ChangeState(StateType::eCALL);
    }
}

// Here she stands still to shoot, and a lucky roll adds one charged arrow instead of starting a
// cast. Without a target she goes back to idling.
void AishaFSM::AttackSearachController() {
    pathFinder->isStopped(true);
    if (RollMagic()) ++m_MagicArrowCount;
    SetAniMove(kStandStill);
    if (!AimAtNearest()) ChangeState(StateType::eIDLE);
}

// Until the delay is over she stays in this state and does nothing. A shot at second 10 allows the
// next after 12 for kind 1, or after 10.8 for kind 0. When steered she uses kind 1 alone.
void AishaFSM::AttackFire() {
    if (Clock::time() <= m_fStartAttackTime) return;
    SetAniMove(kShootingBlend);
    const int kind = IsAutoPlay ? Utility::RandValue(0, 2) : 1;
    m_Animator->SetTrigger(AniParam::Attack);
    m_Animator->SetFloat(AniParam::fAttackType, static_cast<float>(kind));
    m_fStartAttackTime = Clock::time() + (kind == 1 ? m_fdelayCritical : m_fdelayAttackTime);
    // SpecialAttack sets its own state, so the return keeps the line below from overwriting it.
    if (!UserData::s_listSpecialSkillAisha.empty() && Chance(kSpecialPercent)) return SpecialAttack();
    Curstate = StateType::eATTACKSERCH;
}

// Each call spends one charge while there are some, then falls back to plain arrows. With eNORMAL
// a charge yields a plain arrow as well.
Ref<SceneObject> AishaFSM::GetArrow() {
    if (m_MagicArrowCount <= 0) return Fx_Pool::Instance()->GetActiveEffect(Effect::Fx_AishaArrow);
    --m_MagicArrowCount;
    return Fx_Pool::Instance()->GetActiveEffect(Of(eTYPE_MAGIC).arrow);
}

void AishaFSM::Shoot(Ref<SceneObject> arrow) {
    if (!arrow) return;
    // Placed before it is switched on, so that it starts from the bow and not from where the pool
    // last left it.
    arrow->transform()->position(m_TrArrowFirePos->position());
    arrow->transform()->rotation(_rotation());
    arrow->SetActive(true);
}

void AishaFSM::OnAniAttack() {
    Shoot(GetArrow());
}

// Takes the current kind without spending a charge, unlike OnAniAttack.
void AishaFSM::OnAniAttackCritical() {
    Play(strGirl_Attack);
    Shoot(Fx_Pool::Instance()->GetActiveEffect(Of(eTYPE_MAGIC).arrow));
}

void AishaFSM::MagicCasting() {
    if (Clock::time() <= m_MagicAniChargetTime) return;
    m_MagicAniChargetTime = Clock::time() + kCastSeconds;
    BeginCast();
}

void AishaFSM::BeginCast() {
    m_Animator->SetTrigger(Heal);
    effectCastFire->object()->SetActive(true);
}

// The charge is set, not added: after a cast she has three magic arrows, whatever was left before.
// ActiveHell makes the kind eNORMAL, so its cast ends here without effect or arrows.
void AishaFSM::OnAniMagicFire() {
    if (eTYPE_MAGIC != Magic::eNORMAL) {
        Fx_Pool::Instance()->GetActiveEffect(Of(eTYPE_MAGIC).cast, _position() + math::kUp * kCastEffectHeight);
        m_MagicArrowCount = kArrowsPerCast;
    }
    // He may have taken her hand during the cast, and then she must go on following him.
    if (!IsHoldingHands()) Curstate = StateType::eATTACKSERCH;
}

void AishaFSM::ActiveHell() {
    eTYPE_MAGIC = Magic::eNORMAL;
    BeginCast();
    m_Apro->HealAisha(kHealHp);
}

void AishaFSM::ActiveMagicArrow() {
    eTYPE_MAGIC = Magic::eFIRE;
    BeginCast();
}

// Needs at least one skill in the list, which AttackFire checks before calling. She stays in
// eSPECIAL until something else changes Curstate, normally OnAniEnd.
void AishaFSM::SpecialAttack() {
    if (Curstate == StateType::eSPECIAL) return;
    Play(strSpecial);
    objFxActiveBurst->SetActive(true);
    Curstate = StateType::eSPECIAL;
    const auto& skills = UserData::s_listSpecialSkillAisha;
    const UserData::SpecialSkill& skill = *skills.at(Utility::RandValue(0, static_cast<int>(skills.size())));
    // Damage is in percent: 150 is passed on as 1.5.
    UserData::AishaSpecialDamage(skill.Damage * 0.01f);
    m_Animator->SetFloat("fAttackSpecial", skill.SpecialID);
    m_Animator->SetTrigger("ActiveSkill");
}

void AishaFSM::ShootFromBow(Effect kind) {
    Fx_Pool::Instance()->GetActiveEffect(kind, m_Animator->GetIKPosition(IKGoal::LeftHand),
                                         m_Animator->GetIKRotation(IKGoal::LeftHand));
}

void AishaFSM::OnAniSpecialAttack() {
    ShootFromBow(Effect::Fx_ArrowShelling);
}

void AishaFSM::OnAniStormShot() {
    Play("ArrowHitSkill");
    ShootFromBow(Effect::Fx_ArrowStormShot);
}

void AishaFSM::OnAniAirScrewAttack() {
    Play(strMeteorShower);
    Fx_Pool::Instance()->GetActiveEffect(Effect::Fx_MeteorShower, TrMeteoShower->position(), TrMeteoShower->rotation());
}

void AishaFSM::OnAniFireArrowShower() {
    Play(strArrowFireShower);
    objFxArrowSkill->transform()->position(m_Animator->GetIKPosition(IKGoal::LeftHand));
    objFxArrowSkill->transform()->rotation(m_Animator->GetIKRotation(IKGoal::LeftHand));
    // Switching it off first restarts the effect if it is still on from an earlier shower.
    objFxArrowSkill->SetActive(false);
    objFxArrowSkill->SetActive(true);
}

void AishaFSM::OnAniArrowShowerEnd() {
    Play("ArrowShower");
    // The offset turns with her, so the shower starts 15 up and 6 ahead of her: unrotated at (2,
    // 0, 3), that is (2, 15, 9).
    Fx_Pool::Instance()->GetActiveEffect(Effect::Fx_ArrowShower, _position() + _rotation() * kArrowShowerOffset);
}

void AishaFSM::OnAniEnd() {
    if (!IsHoldingHands()) Curstate = StateType::eIDLE;
}

void AishaFSM::OnHit(Ref<Transform>) {
    Play(kHurtSound);
    if (IsDrop()) {
        Say("UI_BATTLE_MESSAGE_AISHAHIT_RUNE");
        ClearRunePose();
    } else if (Utility::Probability(hitMessage) == 1.0f) {
        // 1 is the place of the spoken line in hitMessage. The draw gives 1, 2 or 3, so the
        // message keys must be numbered from 1.
        Say(fmt::format("UI_BATTLE_MESSAGE_AISHAHIT_{0}", Utility::RandValue(1, kHurtLines + 1)));
    }
    Fx_Pool::Instance()->GetActiveEffect(Effect::Fx_HitBlood, _position() + math::kUp);
    UIGameManager::Instance()->AddCurse(kCursePerHit);
    // The curse is charged before this test, so every hit costs her. Without the recovery she
    // keeps her state and her clip.
    if (!UserData::IsRecoveryAishaHp()) return;
    m_Animator->Play(m_Ilde);
    // While her hand is held she has to keep following, or the two would be left joined and ever further apart.
    Curstate = IsHoldingHands() ? StateType::eMOVE : StateType::eIDLE;
}

void AishaFSM::SoulVamp() {
    Play(kHurtSound);
    UIGameManager::Instance()->AddCurse(kCursePerSoulDrain);
    m_Animator->SetTrigger("ShadowHall");
}

bool AishaFSM::IsAishaPoisonRecovery() const {
    return IsHoldingHands() && UserData::IsEquipAishaBuff(eAISHABUFF::RecoveryPosion);
}

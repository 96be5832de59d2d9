/*
 * Switches the fighter between his ordinary weapon and the guns, and fires them. ChangeGun toggles
 * on IsWindForce, while the OnAni methods place shots at the hand's IK position. Normal shots
 * spend UserData::WindForceCount; skill shots do not, and are always critical.
 */
#include "foundation/common/utility.h"
#include "heroes/apro/apro_support.h"
#include "heroes/effects/gun_fire_effect.h"

using namespace apro;

namespace {

constexpr float kGunIdlePose = 7.0f;
constexpr int kGunWeaponType = 55;
constexpr AnimationId kEquipChange = "EquipChange";
constexpr AnimationId kGunFire = "GunFire";

}  // namespace

void AproPlayer::ChangeGun() {
    // Drawing the guns needs shots in hand, but an empty count does not stop him from putting them
    // away.
    if (!IsWindForce && UserData::WindForceCount == 0) return;
    if (m_curState == PlayerState::Burst || m_curState == PlayerState::DIE) return;
    ChangeState(PlayerState::ActiveSkill);
    Perform(kEquipChange);
    m_MonTarget = nullptr;
    if (IsWindForce) return SetEquipType();

    IsWindForce = true;
    // Set before SetIdlePose, which reads it through AniTypeIdle; a Gladiator gets this value only
    // because IsWindForce is already true.
    fAniTypeIdleValue = kGunIdlePose;
    AniWeaponType = kGunWeaponType;
    SetActiveSkill();
    SetIdlePose(AniTypeIdle());
    m_Animator->SetInteger(AniParam::WeaponType, AniWeaponType);
    for (const Ref<SceneObject>& weapon : objWeapon) weapon->SetActive(false);
    objRighttGun->SetActive(true);
    ShowGunPose();
}

void AproPlayer::ShowGunPose() {
    m_Animator->SetFloat(AniParam::fGunType, HoldsHand() ? 0.0f : 1.0f);
    objLeftGun->SetActive(!HoldsHand());
}

void AproPlayer::GunAttack() {
    m_Animator->SetFloat(AniParam::fGunType, static_cast<float>(Utility::RandValue(0, 2)));
    m_Animator->SetTrigger(kGunFire);
}

void AproPlayer::OnAniGunFire(int index) {
    // With no shots left nothing is fired, and ChangeGun puts the guns away while IsWindForce is
    // set.
    if (UserData::WindForceCount <= 0) return ChangeGun();
    --UserData::WindForceCount;
    FireGun(index, UserData::IsCritical());
}

void AproPlayer::OnAniGunFireSkill(int index) {
    FireGun(index, true);
}

void AproPlayer::FireGun(int index, bool isCritical) {
    const bool isRight = index > 0;
    const Vector3 hand = m_Animator->GetIKPosition(isRight ? IKGoal::RightHand : IKGoal::LeftHand);
    (isRight ? RightGunFire : LeftGunFire)->SetFire(hand, transform()->rotation(), isCritical);
    Show(Effect::Fx_ArrowStorm, hand, transform()->rotation());
}

void AproPlayer::OnAniGunFireActive() {
    Show(Effect::Fx_AishaArrowFire, m_Animator->GetIKPosition(IKGoal::LeftHand), transform()->rotation());
}

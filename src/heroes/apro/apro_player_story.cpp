/*
 * Drives him through scripted scenes and controls how he looks. StoryMove walks him and reports
 * arrival, StoryEventAni plays or holds poses, and StoryEnd returns him to normal play. Held poses
 * rest on animator flags that stay set until the End type clears them. Carrying a box is split in
 * two: StoryEventAni starts the clip, and the clip's events attach or release dropBox. The weapon
 * methods share m_prevWeaponId, the model last shown, so that the right one is hidden before
 * another appears.
 */
#include "battle_ui/hud/ui_player_hp.h"
#include "foundation/base/asset_manager.h"
#include "foundation/common/utility.h"
#include "foundation/table/data_table_helper.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/apro/apro_support.h"
#include "heroes/effects/fx_slas_apro.h"
#include "platform/animation/limb_solver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/localization.h"

using namespace apro;

namespace {

constexpr float kStrollSpeed = 2.0f;
constexpr float kArrivalDistance = 1.0f;
constexpr float kStoryBlockDistance = 3.0f;
constexpr float kStoryBlockSeconds = 0.25f;
constexpr float kPickUpStep = 0.5f;
constexpr float kCarryingSpeed = 2.0f;
constexpr float kJumpHeight = 0.5f;
constexpr float kJumpSeconds = 1.0f;
constexpr int kAuraBuffCost = 3;
constexpr AnimationId kCarrying = "bCarry";

/// In the order of `fx_AishaBuff`.
constexpr eAISHABUFF kAuraBuffs[] = {eAISHABUFF::VampATK, eAISHABUFF::GiantAtk, eAISHABUFF::MoveSpeed,
                                     eAISHABUFF::StatUp};

/// By `WeaponClassType`.
constexpr float kIdlePoses[] = {0.0f, 5.0f, 6.0f, 6.0f};

}  // namespace

// Meant to be called repeatedly until it returns true, since each call sets the destination again
// and looks at the distance left. A null target counts as arrived, so a scene without one does not
// wait.
bool AproPlayer::StoryMove(Ref<Transform> tr, float _speed) {
    if (!tr) return true;
    ChangeState(PlayerState::Story);
    AniAttack(false);
    // Zero means the default speed of 2. That speed or less uses the story pose; 3, for instance,
    // uses the idle pose of his weapon.
    if (_speed == 0.0f) _speed = kStrollSpeed;
    SetIdlePose(_speed > kStrollSpeed ? AniTypeIdle() : kStoryPose);

    pathFinder->SetDestination(tr->position());
    const bool arrived = pathFinder->remainingDistance() < kArrivalDistance;
    pathFinder->isStopped(arrived);
    pathFinder->speed(arrived ? 0.0f : _speed);
    m_Animator->SetBool(AniParam::bMove, !arrived);
    return arrived;
}

void AproPlayer::StoryEnd() {
    ChangeState(PlayerState::IDLE);
    // StoryMove leaves the agent at speed 0 on arrival, so he could not walk again without this.
    pathFinder->speed(kAgentSpeed);
    SetIdlePose(AniTypeIdle());
}

void AproPlayer::StoryEventAni(StoryAniType type) {
    // Hit and Attack are turned away here, so their cases below never run and only complete the
    // switch.
    if (m_curState == PlayerState::DIE || type == StoryAniType::Hit || type == StoryAniType::Attack) return;
    // The pose takes the place of an action's clip, whose last event will then never come.
    if (type != StoryAniType::End) EndAction(PlayerState::IDLE);

    switch (type) {
        case StoryAniType::Block:
            Sound(strSoundBlock);
            PerformNow(Ani_Block);
            Show(Effect::Fx_HitBLock, Above(2.0f));
            // Pushes him along the world's back axis, not away from his facing: 3 units in a
            // quarter of a second.
            tween::Move(transform(), _position() + math::kBack * kStoryBlockDistance, kStoryBlockSeconds);
            break;
        case StoryAniType::Hit:
        case StoryAniType::Attack: break;
        case StoryAniType::Groggy: SetIdlePose(kStoryPose); return HoldPose("Groggy");
        case StoryAniType::Prostratiom: SetIdlePose(kStoryPose); return HoldPose("Prostraion");
        case StoryAniType::KneelIdle: WeaponHide(); return HoldPose(AniParam::KneelIdle);
        case StoryAniType::ChairEat:
            WeaponHide();
            m_Animator->SetBool(AniParam::bStory, true);
            return PerformNow(AniParam::ChairEat);
        case StoryAniType::Shock: return PerformNow(AniParam::Ani_Shock);
        case StoryAniType::Pickax:
            WeaponHide();
            objPickax->SetActive(true);
            return m_Animator->SetBool(AniParam::bPickax, true);
        case StoryAniType::Chest: return m_Animator->SetBool(AniParam::bChest, true);
        case StoryAniType::DropBox:
            // One type serves both directions: the first call picks the box up, the next puts it
            // down. The flag flips at once, while the box itself moves only when OnAniDrop or
            // OnAniDropDown runs.
            IsPickUp = !IsPickUp;
            if (!IsPickUp) return Perform(AniParam::Putdown);
            LookAt(dropBox);
            StepForward(kPickUpStep);
            return Perform(AniParam::PickUp);
        case StoryAniType::LongAttack: m_Animator->applyRootMotion(true); return PerformNow(Ani_LongAttack);
        case StoryAniType::ItemDrop: return Perform("Recieve");
        case StoryAniType::Kick: return Perform(AniParam::Kick);
        case StoryAniType::KnockDown: m_Animator->applyRootMotion(true); return Perform(AniParam::KnockDown);
        case StoryAniType::End:
            m_Animator->applyRootMotion(true);
            objPickax->SetActive(false);
            WeaponVisible();
            // Clears every flag that the held poses above may have set, so End works without
            // knowing which pose was active.
            for (const AnimationId flag : {AniParam::bStory, AniParam::bPickax, AniParam::bChest}) {
                m_Animator->SetBool(flag, false);
            }
            break;
    }
}

void AproPlayer::HoldPose(AnimationId trigger) {
    Perform(trigger);
    m_Animator->SetBool(AniParam::bStory, true);
}

void AproPlayer::OnAniDrop() {
    if (!dropBox) return;
    // Switched off while he carries the box, so that it does not block navigation around him.
    if (const Ref<NavObstacle> obstacle = dropBox->GetComponent<NavObstacle>()) obstacle->enabled(false);
    dropBox->SetParent(TrDrop);
    dropBox->localRotation(math::kIdentity);
    // Rotation and position are set after the parent, because they are relative to it; this snaps
    // the box to TrDrop.
    dropBox->localPosition(math::kZero);
    fMoveSpeed = kCarryingSpeed;
    m_Animator->SetBool(kCarrying, true);
}

void AproPlayer::OnAniDropDown() {
    if (!dropBox) return;
    dropBox->SetParent(nullptr);
    const Quaternion held = dropBox->rotation();
    // Keeps only the turn about the vertical axis, so the box stands upright. Dropping x and z
    // shortens the quaternion, hence the normalising: (0.5, 0.5, 0.5, 0.5) becomes (0.707, 0,
    // 0.707, 0), a turn of 90 degrees.
    dropBox->rotation(glm::normalize(Quaternion(held.w, 0.0f, held.y, 0.0f)));
    Vector3 place = dropBox->position();
    // Puts the box at his own height, whatever height the hand held it at.
    place.y = _position().y;
    dropBox->position(place);
    if (const Ref<NavObstacle> obstacle = dropBox->GetComponent<NavObstacle>()) obstacle->enabled(true);
    SetSpeed(kNormalSpeed);
    m_Animator->SetBool(kCarrying, false);
}

void AproPlayer::OnAniEventPickaxe() {
    Sound("Ore");
}

void AproPlayer::Hide() {
    AishaDistanceInfinity();
    StopUpdateRoutine();
    ChangeState(PlayerState::Story);
    pathFinder->enabled(false);
    ShowHpBar(false);
    skinMesh->enabled(false);
    WeaponHide();
    for (const Ref<SceneObject>& aura : fx_AishaBuff) aura->SetActive(false);
}

// Reverses the visible side of Hide and lights the aura again through AishaLoopBuff. It does not
// call StoryEnd or AishaDistanceDefault, which remain separate steps.
void AproPlayer::Visible() {
    skinMesh->enabled(true);
    pathFinder->enabled(true);
    ShowHpBar(true);
    WeaponVisible();
    StartUpdateRoutine();
    AishaLoopBuff();
}

void AproPlayer::ShowHpBar(bool shown) const {
    if (m_HpBar) m_HpBar->object()->SetActive(shown);
}

void AproPlayer::OnJump(Ref<Transform> target, Callback<> callback) {
    EndAction(PlayerState::IDLE);
    // The agent would compete with the tween for his position, so it is off during the jump. It
    // comes back on before the callback, which may therefore send him walking.
    pathFinder->enabled(false);
    LookAt(target);
    m_Animator->SetBool(AniParam::bJump, true);
    Perform(AniParam::Jump);
    LetGoOfAisha();
    if (m_Aisha) m_Aisha->m_IsEventMove = true;
    AishaDistanceInfinity();
    tween::Jump(transform(), target->position(), kJumpHeight, 1, kJumpSeconds).OnComplete(Bind(this, [this, callback] {
        pathFinder->enabled(true);
        m_Animator->SetBool(AniParam::bJump, false);
        Utility::SafeInvoke(callback);
    }));
}

void AproPlayer::SetIKHandValue(float value) {
    limIk->positionWeight(value);
    SetIdlePose(AniTypeIdle());
    if (IsWindForce) ShowGunPose();
}

void AproPlayer::AishaLoopBuff() {
    for (const auto& [id, buff] : UserData::AishaActiveBuff()) {
        // The first equipped buff with a cost of 3 decides, and later ones are not looked at.
        if (!buff->IsEquip || buff->Cost != kAuraBuffCost) continue;
        if (buff->ID == 0) return;
        const auto kind =
            std::find(std::begin(kAuraBuffs), std::end(kAuraBuffs), DataTableHelper::GetAishaBuff(buff->ID).Type);
        // The position in kAuraBuffs is also the index of the aura, so MoveSpeed lights element 2.
        // A kind that is not listed turns all auras off instead.
        if (kind != std::end(kAuraBuffs)) return fx_AishaBuff[kind - std::begin(kAuraBuffs)]->SetActive(true);
        for (const Ref<SceneObject>& aura : fx_AishaBuff) aura->SetActive(false);
        return;
    }
}

void AproPlayer::SetEquipType() {
    const ItemInfo& weapon = *UserData::GetWeapon();
    AniWeaponType = DataTableHelper::GetEquipItem(weapon.ID).COMBAT;
    eClassType = weapon.classType();
    // A class outside the table keeps the previous pose and finish number. Class 2 gives pose 6
    // and finish number 2.
    if (static_cast<size_t>(weapon.eClassType) < std::size(kIdlePoses)) {
        fAniTypeIdleValue = kIdlePoses[weapon.eClassType];
        m_AniFinishID = static_cast<float>(weapon.eClassType);
    }

    WeaponHide();
    // The flag must be cleared before SetActiveSkill, which would otherwise send the gun's number
    // again, and before WeaponVisible, which would show the gun.
    if (std::exchange(IsWindForce, false)) SetActiveSkill();
    WeaponVisible();
    m_Animator->SetInteger(AniParam::WeaponType, AniWeaponType);
    SetIdlePose(AniTypeIdle());
    if (m_slashApro) m_slashApro->SetSlash();
}

void AproPlayer::WeaponVisible() {
    if (IsWindForce) {
        objRighttGun->SetActive(true);
        return ShowGunPose();
    }
    // Hides the old model before m_prevWeaponId is overwritten; afterwards nothing would tell
    // which one to hide.
    objWeapon.at(m_prevWeaponId)->SetActive(false);
    m_prevWeaponId = UserData::GetWeapon()->RenderID;
    objWeapon.at(m_prevWeaponId)->SetActive(true);
}

// Leaves m_prevWeaponId as it is, so WeaponVisible can still start from the last model.
void AproPlayer::WeaponHide() {
    objWeapon.at(m_prevWeaponId)->SetActive(false);
    objLeftGun->SetActive(false);
    objRighttGun->SetActive(false);
}

void AproPlayer::SetSkinChange() {
    LoadSkin(nullptr);
}

void AproPlayer::LoadSkin(Callback<> then) {
    const Ref<AssetManager> loader = AssetManager::Instance();
    loader->Load<Mesh>(FormatText(strSkinPath, UserData::User().SkinApro), Bind(this, [this, then](Asset<Mesh> mesh) {
                           // A mesh that failed to load leaves the current one in place, and the
                           // continuation is called in both cases.
                           if (mesh) skinMesh->sharedMesh(std::move(mesh));
                           then();
                       }));
}

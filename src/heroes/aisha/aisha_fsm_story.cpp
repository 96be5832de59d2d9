/*
 * Scenes move and pose Aisha through these methods. A walk is either driven by calling StoryMove
 * every frame until it returns true, or begun once with MoveStoryStart and closed with
 * MoveStoryEnd. Most poses raise bGesutre, which GestureEnd lowers again. The rune methods keep
 * the carried item, eSTATE_RUNE, the animator and the water shield in step.
 */
#include "dungeon/camera/camera_move.h"
#include "heroes/aisha/aisha_fsm.h"
#include "heroes/ani_param.h"
#include "heroes/apro/apro_player.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr float kStoryWalkSpeed = 2.0f;
constexpr float kArrivedMetres = 1.0f;
constexpr float kKickShake = 0.2f;

}  // namespace

bool AishaFSM::StoryMove(Ref<Transform> tr, float speed) {
    if (!tr) return true;
    m_IsEventMove = true;
    // A cast is broken off, and the next magic roll is pushed 30 seconds away so that she does not
    // start another on the way.
    if (Curstate == StateType::eMAGICCASTING) {
        m_MagicRandTime = Clock::time() + kMagicRollSeconds;
        ChangeState(StateType::eIDLE);
    }
    pathFinder->speed(speed > 0.0f ? speed : kStoryWalkSpeed);
    // The path is set before the remaining distance is read, so that the distance belongs to this
    // waypoint and not to the last one.
    WalkTo(tr->position());
    if (pathFinder->remainingDistance() < kArrivedMetres) {
        m_storyWalksUntilFrame = 0;
        // A hand taken on the way is let go, or she would stand here holding it while he walks off.
        if (IsHoldingHands()) LetGo();
        Curstate = StateType::eIDLE;
        return true;
    }
    // Renewed by each unfinished call, so the mark runs out by itself if the scene stops calling:
    // at frame 100 it becomes 102.
    m_storyWalksUntilFrame = Clock::frame() + 2;
    SetAniMove(pathFinder->speed());
    return false;
}

void AishaFSM::MoveStoryStart(Ref<Transform> tr) {
    Curstate = StateType::eSTORY;
    pathFinder->speed(kStoryWalkSpeed);
    WalkTo(tr->position());
}

void AishaFSM::SetPosition(Ref<Transform> tr) {
    // The agent is off while she is moved, so that it takes up its work from the new place instead
    // of holding on to the old one.
    pathFinder->enabled(false);
    _position(tr->position());
    pathFinder->enabled(true);
}

void AishaFSM::PlaySturn(bool isSturn) {
    m_Animator->SetBool("Sturn", isSturn);
}

void AishaFSM::Gesture() {
    m_Animator->SetBool(bGesutre, true);
    m_Animator->Play("ThrowHand");
}

void AishaFSM::GestureEnd() {
    SetAniMove(1.0f);
    m_Animator->SetBool(bGesutre, false);
}

void AishaFSM::GestureKneelIdle() {
    m_Animator->SetBool(bGesutre, true);
    m_Animator->SetTrigger(AniParam::KneelIdle);
}

void AishaFSM::GestureSleep() {
    Curstate = StateType::eSleep;
    m_Animator->SetBool(bGesutre, true);
    m_Animator->SetTrigger(AniParam::Sleep);
    pathFinder->avoidancePriority(0);
    // Drops any walk still under way, or she could slide on to her old destination asleep.
    pathFinder->ResetPath();
    runningRoutine.Stop();
}

void AishaFSM::GestureChairEat() {
    m_Animator->Play(AniParam::ChairEat);
    m_Animator->SetBool(bGesutre, true);
}

// One charge of fire makes the next OnAniAttack shoot a fire arrow through GetArrow, which brings
// the count back to 0. The kind stays fire afterwards.
void AishaFSM::GestureAttack() {
    m_MagicArrowCount = 1;
    eTYPE_MAGIC = TYPE_MAGIC::eFIRE;
    m_Animator->SetTrigger(AniParam::Attack);
}

// Only starts the clip; the shake and his reaction wait for OnAniEventKick, at the moment the foot
// lands.
void AishaFSM::GestureKick() {
    Curstate = StateType::eIDLE;
    m_Animator->SetTrigger(AniParam::Kick);
}

void AishaFSM::OnAniEventKick() {
    m_camera->Shake(kKickShake, kKickShake);
    m_Apro->StoryEventAni(AproPlayer::StoryAniType::Groggy);
}

void AishaFSM::ActiveEffect() {
    effectCastAura->SetActive(false);
    effectCastAura->SetActive(true);
}

void AishaFSM::ActiveWeapon() {
    objBow->SetActive(true);
}

void AishaFSM::ActiveRune(bool, Ref<SceneObject>) {
    effectQuest->object()->SetActive(true);
    Curstate = StateType::eRUNE;
}

// The index runs from 0 to 4 and equals the enum's value; `at` rejects others before anything
// changes. Index 1 shows the second item alone, with the water shield. IdleController raises the
// carrying pose later.
void AishaFSM::SetRuneDrop(int index) {
    const Ref<SceneObject> carried = objSoulItem.at(index);
    for (const Ref<SceneObject>& rune : objSoulItem) rune->SetActive(rune == carried);
    eSTATE_RUNE = static_cast<STATE_DROP_RUNE>(index);
    objRuneShiedWater->SetActive(eSTATE_RUNE == STATE_DROP_RUNE::eRUNE_2);
}

void AishaFSM::ClearRunePose() {
    m_Animator->SetBool(bDrop, false);
    for (const Ref<SceneObject>& rune : objSoulItem) rune->SetActive(false);
    // Must be cleared along with the parameter, or IdleController would raise the pose again.
    eSTATE_RUNE = STATE_DROP_RUNE::eNONE;
    objRuneShiedWater->SetActive(false);
}

bool AishaFSM::IsDrop() const {
    return m_Animator && m_Animator->GetBool(bDrop);
}

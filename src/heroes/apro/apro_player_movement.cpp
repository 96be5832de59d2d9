/*
 * Moves the fighter by stick, through doors and in automatic play. AnimatorMove walks him through
 * MovePlay while the stick is held, and attacks or idles once it is released. A door trigger sets
 * m_DoorArea, which diverts MovePlay to DoorMove until LeaveDoor clears it. In automatic play
 * AutoIdle picks a monster or a waypoint and notes which in isAutoMoveWay, AutoMove walks there,
 * and a lost goal leads back to IDLE.
 */
#include "dungeon/level/door_area.h"
#include "heroes/apro/apro_support.h"
#include "heroes/input/character_move_joy_stick.h"
#include "monsters/monster.h"
#include "monsters/monster_manager.h"
#include "platform/animation/limb_solver.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

using namespace apro;

namespace {

constexpr float kScreenMargin = 0.05f;  // of the viewport
constexpr float kFastestSetSpeed = 5.0f;
constexpr float kDoorSpeed = 1.0f;
constexpr float kExhaustedSpeedBonus = 0.25f;
constexpr float kCreepingSpeed = 2.0f;
constexpr float kCreepingStepSeconds = 0.8f;
constexpr float kFootStepVolume = 0.3f;
constexpr float kWaypointReach = 1.0f;
constexpr int kOrdinaryPriority = 50;
constexpr int kLowestPriority = 99;
constexpr std::string_view kDoorTag = "Door";

struct Pace {
    float fromSpeed;
    float animationSpeed;
    float berserkerStepSeconds;
    float stepSeconds;
};
constexpr Pace kPaces[] = {
    {7.0f, 1.3f, 0.25f, 0.18f}, {6.6f, 1.2f, 0.28f, 0.2f}, {6.2f, 1.1f, 0.31f, 0.22f}, {0.0f, 1.0f, 0.33f, 0.26f}};

}  // namespace

void AproPlayer::AnimatorMove(bool isMove_) {
    if (IsEventAction()) return;
    // What is left of a scripted or automatic walk would pull against the stick.
    if (pathFinder->hasPath()) pathFinder->ResetPath();
    if (isMove_) {
        m_MonTarget = nullptr;
        return MovePlay(MoveStick->rot);
    }

    m_Animator->SetBool(AniParam::bMove, false);
    if (!MonsterManager::Instance()->IsBattle) {
        m_MonTarget = nullptr;
    } else if (HasLiveTarget()) {
        return StartAttack(&AproPlayer::FinishAttack);
    } else {
        AttackTime = 0.0f;
        FindVisibleTargets();
    }
    AniAttack(false);
    ChangeState(PlayerState::IDLE);
}

void AproPlayer::MovePlay(const Vector3& rot) {
    if (m_curState == PlayerState::IDLE || m_curState == PlayerState::MOVE) m_Animator->applyRootMotion(true);
    if (m_DoorArea) return DoorMove(rot);

    SoundPlayFootStep();
    m_Animator->SetBool(AniParam::bMove, true);
    // The camera's yaw is taken only when none is held, so a camera that turns during the walk
    // does not bend the path under a steady stick.
    if (!m_walkYaw) m_walkYaw = m_camera->transform()->eulerAngles().y;
    ChangeState(PlayerState::MOVE);
    FaceStick(rot);
    StepForward(Clock::deltaTime() * (fMoveSpeed + AddMoveSpeed()));

    const Vector3 seen = m_camera->WorldToViewportPoint(_position());
    // Keeps him on screen: a viewport x of 0.98 becomes 0.95. The depth in seen.z is left alone
    // because the way back to world space needs it.
    const Vector2 kept = glm::clamp(Vector2(seen), kScreenMargin, 1.0f - kScreenMargin);
    if (kept != Vector2(seen)) _position(m_camera->ViewportToWorldPoint(Vector3(kept, seen.z)));
}

void AproPlayer::FaceStick(const Vector3& rot) {
    const float yaw = m_walkYaw.value_or(m_camera->transform()->eulerAngles().y);
    // The stick's angle is relative to the camera: 90 degrees on the stick with a yaw of 45 turns
    // him to 135.
    transform()->eulerAngles({rot.x, rot.y + yaw, rot.z});
}

void AproPlayer::Face(const Vector3& point) {
    transform()->LookAt({point.x, _position().y, point.z});
}

void AproPlayer::LookAt(Ref<Transform> tr) {
    if (tr) Face(tr->position());
}

void AproPlayer::StepForward(float distance) {
    transform()->Translate(math::kForward * distance);
}

float AproPlayer::Distance(const Vector3& target) const {
    // Squared, which is enough for ordering: a target 3 across and 4 ahead gives 25, not 5. A
    // limit compared with it must be squared too.
    return math::SqrLength(target - _position());
}

void AproPlayer::SoundPlayFootStep() {
    const float interval = fMoveSpeed < kCreepingSpeed ? kCreepingStepSeconds : footStepDelayTime;
    if (Clock::time() < footStepLoopTime + interval) return;
    footStepLoopTime = Clock::time();
    Sound(strSoundFootStep, kFootStepVolume);
}

void AproPlayer::SetSpeed(float value) {
    // A value above 5 stands for the profile's own speed, so 6 yields UserData::Speed() while 3 is
    // taken as it is.
    fMoveSpeed = value > kFastestSetSpeed ? UserData::Speed() : value;
    if (value > kFastestSetSpeed) SetAniSpeed();
}

float AproPlayer::AddMoveSpeed() const {
    const bool applies = UserData::IsEquipAishaBuff(eAISHABUFF::DefDownMovUp) && UserData::Stamina() <= 0.0f;
    return applies ? kExhaustedSpeedBonus : 0.0f;
}

void AproPlayer::SetAniSpeed() {
    const float walking = fMoveSpeed + AddMoveSpeed();
    // The search leaves out the last row, so finding no match yields that row and the reference is
    // valid for any speed.
    const Pace& pace = *std::find_if(std::begin(kPaces), std::end(kPaces) - 1,
                                     [walking](const Pace& each) { return walking >= each.fromSpeed; });
    m_Animator->SetFloat(AniParam::fSpeed, pace.animationSpeed);
    footStepDelayTime = eClassType == WeaponClassType::Berserker ? pace.berserkerStepSeconds : pace.stepSeconds;
}

void AproPlayer::OnTriggerEnter(Ref<Collider> other) {
    if (!other->CompareTag(kDoorTag)) return;
    m_DoorArea = other->GetComponent<DoorArea>();
    fMoveSpeed = kDoorSpeed;
    LetGoOfAisha();
    SetIdlePose(kPushingDoorPose);
}

void AproPlayer::OnTriggerExit(Ref<Collider> other) {
    if (other->CompareTag(kDoorTag)) LeaveDoor();
}

void AproPlayer::LeaveDoor() {
    m_DoorArea = nullptr;
    SetSpeed(kNormalSpeed);
    SetIdlePose(AniTypeIdle());
}

void AproPlayer::DoorMove(const Vector3& rot) {
    // Held in a local because LeaveDoor, which is handed to the door below, clears m_DoorArea.
    const Ref<DoorArea> door = m_DoorArea;
    // His facing follows the door, so the stick only chooses between forward and back along its
    // axis.
    transform()->rotation(door->transform()->rotation());
    const float step = Clock::deltaTime() * fMoveSpeed;
    if (GetDirDoor(AngleToDirection(door->transform()->eulerAngles().y), AngleToDirection(rot.y)) == 1) {
        StepForward(-step);
        SetIdlePose(kLeavingDoorPose);
        door->SetMoveBack();
    } else {
        StepForward(step);
        SetIdlePose(kPushingDoorPose);
        door->SetMoveForward(Bind(this, &AproPlayer::LeaveDoor));
    }
}

Vector3 AproPlayer::AngleToDirection(float angle) {
    return math::AngleAxis(angle, math::kUp) * math::kForward;
}

// Returns 1 when the stick points against the door's direction or exactly across it. For a door
// facing right, vDir with x = -1 gives 1 and with x = 1 gives 0. A door that matches none of the
// three tests is handled as facing backwards.
int AproPlayer::GetDirDoor(const Vector3& dir, const Vector3& vDir) {
    if (math::Approximately(dir, math::kForward)) return vDir.z <= 0.0f;
    if (math::Approximately(dir, math::kRight)) return vDir.x <= 0.0f;
    if (math::Approximately(dir, math::kLeft)) return vDir.x >= 0.0f;
    return vDir.z >= 0.0f;
}

void AproPlayer::AutoIdle() {
    pathFinder->speed(0.0f);
    AttackTime = 0.0f;
    m_Animator->applyRootMotion(true);
    StandStill();

    std::vector<Ref<Monster>>& monsters = MonsterManager::Instance()->m_ActiveMonster;
    isAutoMoveWay = monsters.empty();
    if (isAutoMoveWay) {
        if (!m_trPathNextMove) return;
        pathFinder->SetDestination(m_trPathNextMove->position());
        if (pathFinder->remainingDistance() <= kWaypointReach) return;
        LookAt(m_trPathNextMove);
        return ChangeState(PlayerState::MOVE);
    }

    // Sorts the manager's own list in place, nearest first and empty references last, so the front
    // is empty only when every entry is.
    std::stable_sort(monsters.begin(), monsters.end(), [this](Ref<Monster> a, Ref<Monster> b) {
        return a && (!b || Distance(a->_position()) < Distance(b->_position()));
    });
    m_MonTarget = monsters.front();
    if (!HasLiveTarget()) return;
    Face(m_MonTarget->_position());
    pathFinder->SetDestination(m_MonTarget->_position());
    ChangeState(PlayerState::MOVE);
}

void AproPlayer::AutoMove() {
    // The remaining distance cannot be relied on until the path has been worked out.
    if (pathFinder->pathPending()) return;
    if (isAutoMoveWay) {
        // A monster that appears on the way sends him back to IDLE, where AutoIdle chooses again.
        if (!MonsterManager::Instance()->m_ActiveMonster.empty() || !m_trPathNextMove) {
            return ChangeState(PlayerState::IDLE);
        }
        WalkOn(m_trPathNextMove->position());
        if (pathFinder->remainingDistance() <= kWaypointReach) ChangeState(PlayerState::IDLE);
    } else if (!m_MonTarget) {
        ChangeState(PlayerState::IDLE);
    } else if (pathFinder->remainingDistance() >= getViewDistance()) {
        WalkOn(m_MonTarget->_position());
    } else {
        m_Animator->SetBool(AniParam::bMove, false);
        ChangeState(PlayerState::ATTACK);
    }
}

void AproPlayer::WalkOn(const Vector3& goal) {
    pathFinder->isStopped(false);  // a scripted walk leaves it stopped
    pathFinder->speed(fMoveSpeed);
    pathFinder->SetDestination(goal);
    m_Animator->SetBool(AniParam::bMove, true);
}

void AproPlayer::AutoAttack() {
    if (IsEventAction()) return;
    if (!HasLiveTarget()) return ChangeState(PlayerState::IDLE);
    StartAttack(&AproPlayer::FinishAttackAuto);
}

void AproPlayer::AniAttack(bool isActive) {
    m_Animator->SetBool(AniParam::bAttack, isActive);
    m_Animator->SetBool(AniParam::bGunAttack, isActive);
}

void AproPlayer::StandStill() {
    AniAttack(false);
    m_Animator->SetBool(AniParam::bMove, false);
}

void AproPlayer::SetIdlePose(float pose) {
    m_Animator->SetFloat(AniParam::fIdle, pose);
}

bool AproPlayer::HoldsHand() const {
    return limIk->positionWeight() > 0.0f;
}

float AproPlayer::AniTypeIdle() const {
    // A Gladiator without the guns has two idle poses, chosen by whether he holds a hand;
    // otherwise the stored value is used.
    if (eClassType != WeaponClassType::Gladiator || IsWindForce) return fAniTypeIdleValue;
    return HoldsHand() ? 1.0f : 0.0f;
}

void AproPlayer::SetAnimatorApplayRootMotion(bool /*isActve*/) {
    m_Animator->applyRootMotion(true);
}

void AproPlayer::SetPathFinderLowQulity() {
    m_Animator->applyRootMotion(true);
    pathFinder->avoidancePriority(kOrdinaryPriority);
    pathFinder->avoidance(AvoidanceQuality::Low);
}

void AproPlayer::SetPathFinderNone() {
    m_Animator->applyRootMotion(true);
    pathFinder->avoidancePriority(kLowestPriority);
    pathFinder->avoidance(AvoidanceQuality::None);
}

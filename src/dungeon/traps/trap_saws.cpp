/*
 * Moves two kinds of deadly saw: one runs straight ahead after MovePlay, the other steers to its
 * target through a navigation agent. Both kill by taking a huge amount of HP from the fighter.
 */
#include "dungeon/traps/trap_saws.h"

#include "dungeon/objects/object_support.h"
#include "foundation/device/sound_manager.h"
#include "platform/navigation/nav_agent.h"

using namespace objects;

namespace {
// An amount of HP, not a kill command: it is deadly only while the fighter has no more than this.
constexpr float kDeadly = 10000.0f;
constexpr float kArrivedWithin = 1.0f;
}  // namespace

void TrapSawMove::Describe(Schema<TrapSawMove>& schema) {
    schema.Required("fMoveSpeed", &TrapSawMove::fMoveSpeed);
    schema.Command("Active", &TrapSawMove::Active);
    schema.Command("MovePlay", &TrapSawMove::MovePlay);
}

void TrapSawMove::MovePlay() {
    SoundManager::Instance()->GameState(CommonDefine::GameSate::Boss);
    isMove = true;
}

void TrapSawMove::Update() {
    if (isMove) transform()->Translate(math::kForward * fMoveSpeed * Clock::deltaTime());
}

void TrapSawMove::OnTriggerEnter(Ref<Collider> other) {
    // Whichever hero is touched, the fighter pays.
    if (IsApro(other) || IsAisha(other)) Apro()->SubtractHP(kDeadly);
}

void TrapSawMoveAI::Describe(Schema<TrapSawMoveAI>& schema) {
    schema.Required("pathfinder", &TrapSawMoveAI::pathfinder);
    schema.Optional("rotationSpeed", &TrapSawMoveAI::rotationSpeed);
    schema.Required("target", &TrapSawMoveAI::target);
    schema.Command("SetWayPoint", &TrapSawMoveAI::SetWayPointByPath);
    schema.Command("MoveStart", &TrapSawMoveAI::MoveStart);
}

void TrapSawMoveAI::SetWayPoint(Ref<Transform> wayPoint) {
    pathfinder->SetDestination(wayPoint->position());
}

void TrapSawMoveAI::SetWayPointByPath(const std::string& path) {
    // The path is looked up below the saw's own transform, and must lead to something, as the
    // result is dereferenced.
    SetWayPoint(transform()->Find(path));
}

void TrapSawMoveAI::Update() {
    // The turn is a fixed step for each frame, so without this test the blade would spin on while
    // the game is paused.
    if (Clock::deltaTime() > 0.0f) transform()->localEulerAngles(transform()->localEulerAngles() + rotationSpeed);
}

void TrapSawMoveAI::LateUpdate() {
    // Asks for the route anew in each frame while more than 1 remains, so the saw follows a target
    // that moves.
    if (pathfinder->remainingDistance() > kArrivedWithin) MoveStart();
}

void TrapSawMoveAI::OnTriggerEnter(Ref<Collider> other) {
    if (!IsApro(other)) return;
    Apro()->SubtractHP(kDeadly);
    pathfinder->ResetPath();
}

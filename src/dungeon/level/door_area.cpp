/*
 * Opens a double door in two phases. SetMoveForward pushes it slowly, frame by frame, until it
 * reaches the angle at which it gives way; then the blockers go and IOpenDoor swings it on by
 * itself. StartOpen skips both phases. The right leaf's angle is the only record of progress.
 */
#include "dungeon/level/door_area.h"

#include "foundation/base/yield_instruction_cache.h"
#include "foundation/common/utility.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"

namespace {
constexpr float kGiveWayDegrees = 10.0f;
constexpr float kOpenDegrees = 100.0f;
constexpr float kPushDegreesPerSecond = 5.0f;
constexpr float kSwingDegreesPerSecond = 50.0f;
}  // namespace

void DoorArea::Describe(Schema<DoorArea>& schema) {
    schema.Required("TrDoorRight", &DoorArea::TrDoorRight);
    schema.Required("TrDoorLeft", &DoorArea::TrDoorLeft);
    schema.Required("m_NavMeshObstacle", &DoorArea::m_NavMeshObstacle);
    schema.Required("boxCol", &DoorArea::boxCol);
    schema.Required("objDoor", &DoorArea::objDoor);
    schema.Command("StartOpen", &DoorArea::StartOpen);
}

void DoorArea::SetMoveForward(Callback<> callback) {
    // At 5 degrees a second, a closed door takes about 2 seconds of pushing to reach 10.
    if (Angle() < kGiveWayDegrees) return Swing(kPushDegreesPerSecond * Clock::deltaTime());
    Unblock();
    StartRoutine(IOpenDoor(), "IOpenDoor");
    Utility::SafeInvoke(callback);
}

void DoorArea::SetMoveBack() {
    if (Angle() > kGiveWayDegrees) Swing(-kPushDegreesPerSecond * Clock::deltaTime());
}

void DoorArea::StartOpen() {
    Swing(kOpenDegrees);
    Unblock();
}

Routine DoorArea::IOpenDoor() {
    // From 10 to 100 degrees at 50 a second takes about 1.8 seconds; the last step may overshoot
    // slightly.
    while (Angle() < kOpenDegrees) {
        Swing(kSwingDegreesPerSecond * Clock::deltaTime());
        co_await YieldInstructionCache::WaitForEndOfFrame;
    }
}

float DoorArea::Angle() const {
    // One leaf speaks for both, because Swing turns them by equal and opposite amounts.
    return TrDoorRight->localEulerAngles().y;
}

void DoorArea::Swing(float degrees) {
    TrDoorRight->Rotate(math::kUp * degrees);
    TrDoorLeft->Rotate(math::kUp * -degrees);
}

void DoorArea::Unblock() {
    boxCol->enabled(false);
    m_NavMeshObstacle->enabled(false);
}

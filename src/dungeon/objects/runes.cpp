/*
 * Moves runes from pedestals to sockets. A pedestal's volume only shows and hides the HUD's drop
 * button; the carried rune reaches a socket through Aisha's own state, which `TakeRune` reads and
 * then ends with `ClearRunePose`. The sockets call `TakeRune` from their triggers, and it calls
 * the virtual `OnSuccess` when the rune matches, so a derived socket adds its reward there. The
 * door and trap rewards are timed routines that keep the stick off until the camera has had time
 * to return.
 */
#include "dungeon/objects/runes.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/objects/object_support.h"
#include "platform/animation/animator.h"

using namespace objects;

namespace {
constexpr size_t kRuneCount = 5;
constexpr Tremor kSocketTremor{0.25f, 0.5f};
constexpr Vector3 kOpenAngles{0.0f, 90.0f, 0.0f};
constexpr float kPauseBeforeDoorSeconds = 1.0f;
constexpr float kDoorSeconds = 1.0f;
constexpr float kCameraReturnSeconds = 0.5f;
constexpr AnimationId kFire = "Fire";
}  // namespace

void ObjectRuneDrop::Describe(Schema<ObjectRuneDrop>& schema) {
    schema.Required("RuneIndex", &ObjectRuneDrop::RuneIndex);
    schema.Required("objRunes", &ObjectRuneDrop::objRunes);
    schema.Optional("strTag", &ObjectRuneDrop::strTag);
}

// With five models the indices 0 to 4 pass, while -1 and 5 are rejected. `Start` relies on this
// for its `at`. `std::ssize` is signed, so the comparison with an `int` stays signed too.
void ObjectRuneDrop::Validate() const {
    if (RuneIndex < 0 || RuneIndex >= std::ssize(objRunes)) Reject("objRunes has no model for RuneIndex");
}

void ObjectRuneDrop::Start() {
    objRunes.at(RuneIndex)->SetActive(true);
}

void ObjectRuneDrop::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(strTag)) UIGameManager::Instance()->BtnRuneDrop(RuneIndex);
}

void ObjectRuneDrop::OnTriggerExit(Ref<Collider> other) {
    if (other->CompareTag(strTag)) UIGameManager::Instance()->BtnDropHide();
}

void RuneSocket::Describe(Schema<RuneSocket>& schema) {
    schema.Required("eRuneType", &RuneSocket::eRuneType);
    schema.Optional("objRunes", &RuneSocket::objRunes);
    schema.Required("m_boxCol", &RuneSocket::m_boxCol);
    schema.Command("SetActiveRune", &RuneSocket::SetActiveRune);
}

// `eRUNE_1` is 0 and `eRUNE_5` is 4, so a list of exactly five lets a rune's type serve as its
// index. The schema accepts a missing list, but this check does not.
void RuneSocket::Validate() const {
    if (objRunes.size() != kRuneCount) Reject("objRunes needs a model for each of the five runes");
}

void RuneSocket::SetActiveRune(int index) {
    // Clearing the whole row first removes the model of an earlier, wrong rune, so at most one
    // shows.
    SetAllActive(objRunes, false);
    if (index >= 0) objRunes.at(index)->SetActive(true);
}

// A wrong rune is taken as well. If the socket wants `eRUNE_3` (2) and she brings `eRUNE_1` (0),
// model 0 appears and the collider stays on for another try; with 2 the collider goes off, so the
// solved socket is not triggered again.
bool RuneSocket::TakeRune() {
    if (!Aisha()->IsDrop()) return false;
    const int index = static_cast<int>(Aisha()->GetDropRune());
    if (index == static_cast<int>(eRuneType)) {
        m_boxCol->enabled(false);
        OnSuccess();
    }
    SetActiveRune(index);
    Aisha()->ClearRunePose();
    return true;
}

void ObjectRuneSuccess::Describe(Schema<ObjectRuneSuccess>& schema) {
    schema.Inherit<RuneSocket>();
    schema.Optional("RuneTraps", &ObjectRuneSuccess::RuneTraps);
}

void ObjectRuneSuccess::OnTriggerEnter(Ref<Collider> other) {
    // The test for Aisha comes first, so nobody else can make the socket take her rune. The tremor
    // and crash follow any rune that is taken, right or wrong.
    if (!IsAisha(other) || !TakeRune()) return;
    ShakeCamera(kSocketTremor);
    Sound(kCrashSound);
}

void ObjectRuneSuccess::OnSuccess() {
    SetAllActive(RuneTraps, false);
}

void ObjectRuneSuccessOpen::Describe(Schema<ObjectRuneSuccessOpen>& schema) {
    schema.Inherit<RuneSocket>();
    schema.Optional("strTag", &ObjectRuneSuccessOpen::strTag);
}

void ObjectRuneSuccessOpen::OnTriggerEnter(Ref<Collider> other) {
    if (other->CompareTag(strTag)) TakeRune();
}

void ObjectRuneSuccessDoor::Describe(Schema<ObjectRuneSuccessDoor>& schema) {
    schema.Inherit<ObjectRuneSuccessOpen>();
    schema.Required("trCamera", &ObjectRuneSuccessDoor::trCamera);
    schema.Optional("onEvent", &ObjectRuneSuccessDoor::onEvent);
}

// The stick is off for 1 + 1 + 0.5 = 2.5 seconds: the pause, the turn of the door and the camera's
// way back.
Routine ObjectRuneSuccessDoor::IOpenDoor() {
    EnableStick(false);
    co_await Wait::Seconds(kPauseBeforeDoorSeconds);
    Watch(trCamera);
    onEvent.Invoke();
    Sound(kDoorSound);
    co_await tween::LocalRotate(trCamera, kOpenAngles, kDoorSeconds);
    WatchApro();
    co_await Wait::Seconds(kCameraReturnSeconds);
    EnableStick(true);
}

void ObjectRuneSuccessTrap::Describe(Schema<ObjectRuneSuccessTrap>& schema) {
    schema.Inherit<ObjectRuneSuccessOpen>();
    schema.Required("trCamera", &ObjectRuneSuccessTrap::trCamera);
    schema.Optional("animator", &ObjectRuneSuccessTrap::animator);
    schema.Optional("CameraMoveTime", &ObjectRuneSuccessTrap::CameraMoveTime);
    schema.Optional("EventTime", &ObjectRuneSuccessTrap::EventTime);
    schema.Optional("onEvent", &ObjectRuneSuccessTrap::onEvent);
    schema.Optional("cameraViewType", &ObjectRuneSuccessTrap::cameraViewType);
}

void ObjectRuneSuccessTrap::OnSuccess() {
    // The machine's animation starts along with the camera's travel, whereas `onEvent` waits until
    // `CameraMoveTime` has passed.
    if (animator) animator->SetTrigger(kFire);
    StartRoutine(IFire());
}

// `CameraMoveTime` is waited out twice, once for each way. With the defaults the stick is off for
// 1.5 + 1 + 1.5 = 4 seconds.
Routine ObjectRuneSuccessTrap::IFire() {
    EnableStick(false);
    Watch(trCamera);
    co_await Wait::Seconds(CameraMoveTime);
    onEvent.Invoke();
    co_await Wait::Seconds(EventTime);
    InGameManager::Instance()->SetCameraMove(cameraViewType);
    co_await Wait::Seconds(CameraMoveTime);
    EnableStick(true);
}

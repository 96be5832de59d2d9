/*
 * Runs the levers and buttons that show the player what they set off. `Press` decides whether a
 * press counts and marks the switch as busy through `isPlay`; `Show` then plays the switch's own
 * clip, turns the camera to the thing affected, awaits the effect and returns the camera and the
 * stick. Each switch supplies its effect as a routine, and that routine decides whether the switch
 * can be used again by clearing `isPlay` or leaving it set.
 */
#include "dungeon/objects/switches.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "dungeon/objects/object_support.h"
#include "platform/animation/clip_player.h"

using namespace objects;

namespace {
constexpr float kCameraTravelSeconds = 1.0f;
constexpr float kEffectSeconds = 1.0f;
constexpr Tremor kSwitchTremor{0.2f, 0.2f};
}  // namespace

// True only for a press on an active switch that is not busy. The exchange sets `isPlay` and
// returns its old value in one step, so a second press during the effect gets false.
bool ObjectSwitch::Press() {
    if (!object()->activeSelf()) {
        UIGameManager::Instance()->BtnEventHide();
        return false;
    }
    ObjectTrigger::ActiveEvent();
    return !std::exchange(isPlay, true);
}

void ObjectSwitch::Show(Ref<Transform> sight, Routine effect) {
    // The clip is optional: a switch without a player still shows its effect.
    if (const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>()) clips->PlayDefault();
    StartRoutine(IShow(sight, std::move(effect)));
}

// The effect is awaited to its end, so its length decides how long the camera stays. With the
// one-second effects here the stick returns after about 1 + 1 = 2 seconds.
Routine ObjectSwitch::IShow(Ref<Transform> sight, Routine effect) {
    Watch(sight);
    co_await Wait::Seconds(kCameraTravelSeconds);
    ShakeCamera(kSwitchTremor);
    co_await effect;
    WatchApro();
    EnableStick(true);
}

void ObjectRoadPlane::Describe(Schema<ObjectRoadPlane>& schema) {
    schema.Required("ani", &ObjectRoadPlane::ani);
    schema.Required("objBlock", &ObjectRoadPlane::objBlock);
    schema.Required("objRoad", &ObjectRoadPlane::objRoad);
    schema.Command("OnActive", &ObjectRoadPlane::OnActive);
    schema.Command("OnAniEvent", &ObjectRoadPlane::OnAniEvent);
}

// `OnActive` only plays the clip, and the blocks are lifted by `OnAniEvent`, so a clip without
// that call would leave the way shut.
void ObjectRoadPlane::Validate() const {
    if (!ani->DefaultClipCalls("OnAniEvent")) Reject("the road stays blocked unless its first clip calls OnAniEvent");
}

void ObjectRoadPlane::Start() {
    WhenLevelReady(Bind(this, [this] {
        SetAllActive(objBlock, true);
        objRoad->SetActive(false);
    }));
}

void ObjectRoadPlane::OnActive() {
    ani->PlayDefault();
}

void ObjectRoadPlane::OnAniEvent() {
    Sound(kCrashSound);
    SetAllActive(objBlock, false);
}

void ObjectSwitchLever::Describe(Schema<ObjectSwitchLever>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Required("objectRoad", &ObjectSwitchLever::objectRoad);
}

void ObjectSwitchLever::ActiveEvent() {
    // `IDropRoad` leaves `isPlay` set, so the lever works once. Testing it ahead of `Press` also
    // keeps a later pull from running the base event.
    if (!isPlay && Press()) Show(objectRoad->transform(), IDropRoad());
}

Routine ObjectSwitchLever::IDropRoad() {
    Sound(kCrashSound);
    objectRoad->OnActive();
    // This only holds the camera on the road. The blocks go when the clip says so, not when this
    // second is over.
    co_await Wait::Seconds(kEffectSeconds);
}

void ObjectButtonDoor::Describe(Schema<ObjectButtonDoor>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Required("objDoor", &ObjectButtonDoor::objDoor);
    schema.Optional("isSwitchOpen", &ObjectButtonDoor::isSwitchOpen);
    schema.Required("vOpen", &ObjectButtonDoor::vOpen);
    schema.Optional("vClose", &ObjectButtonDoor::vClose);
}

void ObjectButtonDoor::ActiveEvent() {
    if (Press()) Show(objDoor->transform(), ITurnDoor());
}

Routine ObjectButtonDoor::ITurnDoor() {
    Sound(kDoorSound);
    // Flipped before the turn, so the angle is that of the new state: from false, the first press
    // turns the door to `vOpen` and the second to `vClose`.
    isSwitchOpen = !isSwitchOpen;
    co_await tween::LocalRotate(objDoor->transform(), isSwitchOpen ? vOpen : vClose, kEffectSeconds);
    // Cleared only after the turn, so no second turn can start against one still running.
    isPlay = false;
}

void ObjectButtonTrigger::Describe(Schema<ObjectButtonTrigger>& schema) {
    schema.Inherit<ObjectTrigger>();
    schema.Required("target", &ObjectButtonTrigger::target);
    schema.Optional("onEvent", &ObjectButtonTrigger::onEvent);
}

void ObjectButtonTrigger::ActiveEvent() {
    if (Press()) Show(target, IRaise());
}

// `target` is merely what the camera looks at; the change itself is up to the handlers of
// `onEvent`. The wait is a fixed second, however long they take.
Routine ObjectButtonTrigger::IRaise() {
    onEvent.Invoke();
    co_await Wait::Seconds(kEffectSeconds);
    isPlay = false;
}

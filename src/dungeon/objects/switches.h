#pragma once

#include <vector>

#include "dungeon/objects/object_trigger.h"

class ClipPlayer;

/// Base of the levers and buttons. Working one plays the clip on its object, and the camera shows what it sets off.
class ObjectSwitch : public ObjectTrigger {
protected:
    /// The first step of a button's action. False when there is nothing more to do.
    bool Press();
    /// Takes the camera to `sight` for `effect`, and then gives the fighter back to the player.
    void Show(Ref<Transform> sight, Routine effect);

    bool isPlay = false;

private:
    Routine IShow(Ref<Transform> sight, Routine effect);
};

/// A stretch of road that a lever brings down. `objRoad` is ground for the navigation bake alone, and `objBlock` keeps
/// the heroes off it until the clip's event.
class ObjectRoadPlane : public Component {
public:
    static void Describe(Schema<ObjectRoadPlane>& schema);
    void Validate() const override;

    void OnActive();
    void OnAniEvent();

private:
    void Start() override;

    Ref<ClipPlayer> ani;
    std::vector<Ref<SceneObject>> objBlock;
    Ref<SceneObject> objRoad;
};

/// Works once; once pulled it no longer offers the button.
class ObjectSwitchLever : public ObjectSwitch {
public:
    static void Describe(Schema<ObjectSwitchLever>& schema);

    void ActiveEvent() override;

private:
    bool IsOffered() const override { return !isPlay; }
    std::string_view DeedKey() const override { return "UI_USE_PULL"; }
    Routine IDropRoad();

    Ref<ObjectRoadPlane> objectRoad;
};

/// Opens and closes a door in turn.
class ObjectButtonDoor : public ObjectSwitch {
public:
    static void Describe(Schema<ObjectButtonDoor>& schema);

    void ActiveEvent() override;

private:
    /// The door, which the camera then shows turning.
    Ref<Transform> UsedThing() override { return objDoor->transform(); }
    std::string_view DeedKey() const override { return "UI_USE_PRESS"; }
    Routine ITurnDoor();

    Ref<SceneObject> objDoor;
    bool isSwitchOpen = false;
    Vector3 vOpen;  // the door's local angles
    Vector3 vClose;
};

/// Shows its target and raises its event, as often as it is pressed.
class ObjectButtonTrigger : public ObjectSwitch {
public:
    static void Describe(Schema<ObjectButtonTrigger>& schema);

    void ActiveEvent() override;

private:
    std::string_view DeedKey() const override { return "UI_USE_PRESS"; }
    Routine IRaise();

    Ref<Transform> target;
    SceneEvent onEvent;
};

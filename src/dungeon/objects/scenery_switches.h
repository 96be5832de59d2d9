#pragma once

#include <vector>

#include "platform/engine.h"

class ClipPlayer;
class NavSurface;

/// A road that a meteor breaks.
class ObjectBossRoadDestory : public Component {
public:
    static void Describe(Schema<ObjectBossRoadDestory>& schema);

    void ActiveDestory();

private:
    Routine IBreak();

    Ref<SceneObject> objRoad;
    Ref<SceneObject> objRoadDestory;
};

/// A wall that sinks into the floor or rises out of it.
class OpenWall : public Component {
public:
    static void Describe(Schema<OpenWall>& schema);

    /// The opposite of how it stood at the start.
    void Play() { IsStartActive ? Hide() : Active(); }
    void Active();
    void Hide();

private:
    void Start() override { objWall->SetActive(IsStartActive); }

    Ref<SceneObject> objWall;
    bool IsStartActive = false;
    float vPos = 0.0f;  // world height of the sunken wall
    Tween m_travel;
};

/// Something that rises from the depths, once, after which `objWall` no longer bars the way.
class EventActiveObject : public Component {
public:
    static void Describe(Schema<EventActiveObject>& schema);

    void EventFunction();
    void EventFunction_1() { EventFunction(); }

private:
    void Start() override;

    Ref<SceneObject> objWall;
    Ref<SceneObject> obj;
    bool IsEventAdd = true;  // it sinks `obj` by itself when the level is ready
    bool IsActive = false;
};

/// A sword that falls from above. Its clip calls `OnExpor` and `SwordHide`.
class EventThrowWeapon : public Component {
public:
    static void Describe(Schema<EventThrowWeapon>& schema);

    void ActiveAni();
    void OnExpor();
    void SwordHide() { objSword->SetActive(false); }
    void Validate() const override;

private:
    Ref<SceneObject> objFxExplor;
    Ref<SceneObject> ShadowRing;
    Ref<SceneObject> objSword;
    Ref<ClipPlayer> m_ani;
};

class TriggerSwitch : public Component {
public:
    static void Describe(Schema<TriggerSwitch>& schema);

    void PlayAniSwitch();

private:
    Ref<ClipPlayer> m_ani;
};

/// Lights its flames when anything first enters its volume.
class BrazierTrigger : public Component {
public:
    static void Describe(Schema<BrazierTrigger>& schema);

private:
    void Start() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    std::vector<Ref<SceneObject>> Brazier;
    bool isActive = false;
};

/// Builds navigation surfaces when it starts.
class StopEvent : public Component {
public:
    static void Describe(Schema<StopEvent>& schema);

private:
    void Start() override;

    std::vector<Ref<NavSurface>> surface;
};

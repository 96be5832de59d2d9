#pragma once

#include "platform/engine.h"

class AproPlayer;

/// An aiming stick that slows the game while it is held.
class SkillJoyStick : public Component {
public:
    enum class ActionSkillType { Blink, Tornado, Missing };

    static void Describe(Schema<SkillJoyStick>& schema);

    void Drag();
    void DragEnd();

    Vector3 JoyVec;
    Vector3 rot;

private:
    void Start() override;
    void OnDisable() override { m_aiming.Release(); }

    ActionSkillType actonSkillType = ActionSkillType::Blink;
    Ref<AproPlayer> aniPlayer;
    Ref<Transform> Stick;
    Vector3 StickFirstPos;
    float Radius = 0.0f;
    TimeHold m_aiming;  // while the finger drags; a stick switched off mid-drag lets go too
};

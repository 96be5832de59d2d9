#pragma once

#include "foundation/base/scene_component.h"

class AproPlayer;

/// The floating stick of a battle. Its base jumps to where a drag begins, and the hero who is not on automatic play
/// reads it every frame. A flick makes the fighter evade, and a double tap releases his burst.
class CharacterMoveJoyStick : public SceneComponent {
public:
    static void Describe(Schema<CharacterMoveJoyStick>& schema);

    void Init(Ref<AproPlayer> player);
    /// Shows or hides the stick, and ends a drag.
    void Active(bool isActive);
    bool IsMoveFlage() const { return MoveFlag; }

    // For the `PointerRelay` of the touch area.
    void OnClickPointerDown();
    void OnPointerUp() { isPointerDown = false; }
    void OnPointerExit() { isPointerDown = false; }
    /// Real seconds within which a second tap makes a double tap.
    float doubleTapSeconds() const { return DoubleClickDelayTime; }
    void DoubbleClick();
    void BeginDrag();
    void Drag();
    void DragEnd();
    /// Shakes the stick under the finger, to draw the eye to what it is told of it.
    void Nudge();
    /// Turns `rot` the way a finger went from `from` to `to` (screen pixels), for a gesture that a panel over the
    /// stick caught: what the fighter does with it then goes where the finger went, as the stick's own would.
    void PointAlong(Vector2 from, Vector2 to);

    bool MoveFlag = false;  // the drag has left the dead zone
    Vector3 rot;            // y: degrees clockwise from up the screen; it keeps its last value after a drag

private:
    void OnDisable() override { m_aiming.Release(); }
    /// At rest the stick is drawn faint, and fainter still where it would hide a hero.
    void LateUpdate() override;
    void NewCode();
    void OldCode();
    void TouchDragSkill();
    float CanvasScale() const;
    void Pull(Vector2 finger);
    void EndDrag(bool isLifted);

    Ref<Transform> Stick;
    Ref<Transform> BackCircleStick;
    Ref<AproPlayer> m_aniPlayer;
    Vector3 StickFirstPos;  // where the base rests
    Vector3 JoyVec;
    float Radius = 0.0f;  // pixels that the knob may travel
    Ref<RectTransform> rectStick;
    Ref<RectTransform> rectStickBack;
    bool IsTouchPad = false;
    Sequence mySequence;
    bool IsInit = false;
    float timerForDoubleClick = 0.0f;
    float DoubleClickDelayTime = 0.3f;  // a finger's double tap, as phones count it
    float durationTrherhold = 1.0f;
    float timePressStarted = 0.0f;
    bool IsLongPress = false;
    bool isPointerDown = false;
    Vector3 vBeginPos;
    float fEvadeTime = 0.0f;
    bool isEvade = false;
    bool IsFirst = false;
    bool m_isDragging = false;
    TimeHold m_aiming;  // from an aiming drag to its end; a stick switched off mid-drag lets go too
    bool m_isPressed = false;
    bool m_hasToldOfBurst = false;  // the finger that drags landed on the stick's area
    Tween m_nudge;
};

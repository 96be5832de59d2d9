#pragma once

// The panels that teach one gesture each in the first battles, and close when the player makes it.

#include "battle_ui/popup/base_popup.h"

/// Taking the companion's hand. It also fills the fighter's HP.
class UIPanelPopupTutoBtnHand : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupTutoBtnHand>& schema);

    void OnClickHand();

private:
    void Start() override;

    Ref<Button> btnHand;  // where the line before it pointed, which the lesson takes at once when tapped there
};

/// Base of the panels that a drag closes.
class DragTutorial : public BasePopup {
public:
    static void Describe(Schema<DragTutorial>& schema);

    virtual void BeginDrag() { Close(); }

private:
    void Start() override;
};

class UIPanelPopupTutoTouchPad : public DragTutorial {};
class UIPanelPopupTutoBattle : public DragTutorial {};

class UIPanelPopupTutoEvade : public DragTutorial {
public:
    void BeginDrag() override;
};

/// Base of the frozen panels that shake the combo badge and then wait for a double tap.
class DoubleTapTutorial : public BasePopup {
public:
    static void Describe(Schema<DoubleTapTutorial>& schema);

    void DoubbleClick();

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    virtual void UseSkill() = 0;

    float timerForDoubleClick = 0.0f;  // the game time until which a second tap counts
    float DoubleClickDelayTime = 0.25f;
    Ref<SceneObject> objBtn;
    Ref<SceneObject> ObjCombo;
};

class UIPanelPopupTuto10Combo : public DoubleTapTutorial {
private:
    void UseSkill() override;
};

class UIPanelPopupTuto20Combo : public DoubleTapTutorial {
public:
    static void Describe(Schema<UIPanelPopupTuto20Combo>& schema) {
        schema.Inherit<DoubleTapTutorial>();
        schema.NeverPlaced("a second lesson on the burst that no fight opens: the first fight's lesson is the one");
    }

private:
    void UseSkill() override;
};

/// Points out the combo counter and the bars. It can be closed once they have stopped shaking.
class UIPanelPopupTutoBattleStamina : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupTutoBattleStamina>& schema);
    void Validate() const override;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    Ref<SceneObject> ObjCombo;
    Ref<SceneObject> hpbar;
};

class UIPanelPopupTutoActiveSkill : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupTutoActiveSkill>& schema);

private:
    void Start() override;

    Ref<Button> btnActiveSkill;
};

/// Answers a touch beside what a lesson asks for: the thing to touch shakes, so that the eye finds it at once.
class LessonNudge : public SceneComponent {
public:
    static void Describe(Schema<LessonNudge>& schema);

    void Nudge();
    /// While the lesson shows itself with these shakes, a touch ends them at once instead, so that what they keep
    /// hidden comes up: nothing holds a reader who has seen enough.
    void HurryWith(Sequence shakes) { m_showing = shakes; }

private:
    Ref<Transform> target;
    Ref<Transform> whileHidden;  // shaken instead while `target` is hidden
    Ref<Transform> rather;       // shaken instead while it shows: a pointer at what is asked for first
    Tween m_shake;
    Sequence m_showing;
};

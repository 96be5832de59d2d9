#pragma once

#include "foundation/base/scene_component.h"

class Button;

/// Base of every modal panel. A panel that is shown at a time scale below 1 holds the game at that scale until it is
/// closed, hidden or gone with its scene, whatever else opens and closes meanwhile; while any panel is shown, every
/// second frame is drawn.
class BasePopup : public SceneComponent {
public:
    static constexpr const char* strClick = "Click";
    static constexpr const char* strClickBack = "ClickBack";
    static constexpr const char* strErrorSound = "ErrorSound";
    static constexpr const char* strCashBuy = "CashBuy";
    static constexpr const char* strEquipItem = "EquipItem";
    static constexpr const char* strBuff = "Buff";

    static void Describe(Schema<BasePopup>& schema);

    /// Shows the panel. A time scale of 0 freezes the game behind it; 1 lets the game go on, unless something else
    /// holds it.
    void Active(float timeScale);
    virtual void Refresh() {}
    virtual void Close();
    /// Unlike `Close`, leaves `eventClose` set.
    void Hide();
    /// Shown through `Active`, and neither closed nor hidden since.
    bool IsOpen() const { return m_isOpen; }
    /// How many panels are open in this scene.
    static int OpenCount();

    /// Set by the opener after each opening; `Close` runs it once.
    Callback<> eventClose;

protected:
    /// Wires the close button. On a first opening it runs after the opener's `SetData`.
    void Start() override;
    /// A panel that is switched off or unloaded lets go of the game.
    void OnDisable() override;

    Ref<Button> BtnClose;

private:
    void HideAndSave();
    void Leave();

    TimeHold m_timeHold;
    bool m_isOpen = false;
};

#pragma once

#include "foundation/base/scene_component.h"

class Button;

/// Base of every modal panel. The time scale and the drawing interval are global: the latest `Active` wins, and any
/// `Close` restores both.
class BasePopup : public SceneComponent {
public:
    static constexpr const char* strClick = "Click";
    static constexpr const char* strClickBack = "ClickBack";
    static constexpr const char* strErrorSound = "ErrorSound";
    static constexpr const char* strCashBuy = "CashBuy";
    static constexpr const char* strEquipItem = "EquipItem";
    static constexpr const char* strBuff = "Buff";

    static void Describe(Schema<BasePopup>& schema);

    /// Shows the panel. A time scale of 0 freezes the game behind it.
    void Active(float timeScale);
    virtual void Refresh() {}
    virtual void Close();
    /// Unlike `Close`, leaves the time scale, the drawing interval and `eventClose` as they are.
    void Hide();

    /// Set by the opener after each opening; `Close` runs it once.
    Callback<> eventClose;

protected:
    /// Wires the close button. On a first opening it runs after the opener's `SetData`.
    void Start() override;

    Ref<Button> BtnClose;

private:
    void HideAndSave();
};

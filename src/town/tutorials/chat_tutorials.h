#pragma once

// The three conversations that teach the town. `UILobby::OpenTuto` opens them and wires their callbacks.

#include "town/tutorials/base_popup_tuto_town.h"

/// The first visit: leads to the inventory, to a free enchantment and on to the first wave run.
class UIPanelPopupTutoTownEnchant : public BasePopupTutoTown {
public:
    static void Describe(Schema<UIPanelPopupTutoTownEnchant>& schema);
    void Validate() const override;

    void SetData() override;

    Callback<> eventClick;  // either of its two tab buttons
    Callback<> eventHide;   // after the last line

private:
    void Start() override;
    void OnClickNext() override;

    Ref<Button> btnInven;
    Ref<Button> btnBattle;
    int m_EventIndex = 0;   // the line that waits for `btnInven`
    int m_EventIndex2 = 0;  // the line after which it closes, for the enchantment
    int m_EventIndex3 = 0;  // the line that waits for `btnBattle`
};

/// After the first wave stage: leads to the story tab. It closes after its last line.
class UIPanelPopupTutoTownDungeon : public BasePopupTutoTown {
public:
    static void Describe(Schema<UIPanelPopupTutoTownDungeon>& schema);
    void Validate() const override;

    void SetData() override;

    /// Must lead to `ReOpen`, which the conversation waits for.
    Callback<> eventClick;

private:
    void Start() override;
    void OnClickNext() override;

    Ref<Button> btnDungeon;
    int m_EventIndex = 0;     // the line that waits for `btnDungeon`
    bool isCallback = false;  // it has been pressed
};

/// After the first story chapter.
class UIPanelPopupTutoTownDungeon_1 : public BasePopupTutoTown {
private:
    void OnClickNext() override;
};

#pragma once

#include <cstdint>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/popup/ui_slot_bases.h"

class Button;
class Text;
struct StageCurseEntity;

/// A curse in the list. An active one can be lifted by watching an advertisement.
class UISlotCurseAll : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotCurseAll>& schema);

    void SetData(const StageCurseEntity& parma, bool isEquip);

private:
    void Start() override;

    void DrawState(bool isActive);
    void WatchAd();

    Ref<Button> btnCurse;
    Ref<Button> btnRemoveBuyCurse;
    Ref<SceneObject> objStock;  // shown while the curse is not active
    Ref<Text> textRemainTime;
    bool m_IsUpdate = false;
    uint32_t m_ID = 0;
};

/// A curse that is only described.
class UISlotCurse : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotCurse>& schema) {
        schema.Inherit<UIScrollerSlotBase>();
        schema.NeverPlaced("no panel lists its slots; the list of all curses has slots of its own");
    }
    void SetData(const StageCurseEntity& data);
};

/// Lists every curse, and marks the active ones.
class UIPanelPopupCurseAll : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupCurseAll>& schema);

    void SetData();
    void Close() override;

private:
    Ref<Text> title;
    Ref<Transform> TrGrid;
    Ref<UISlotCurseAll> slotCurseAll;
    std::vector<Ref<UISlotCurseAll>> m_listSlotCurseAll;
    int m_listMax = 0;
};

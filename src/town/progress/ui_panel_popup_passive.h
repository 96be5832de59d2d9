/*
 * Declares the upgrade popup and its slot, which keeps the price, step and cap of its row between
 * purchases.
 */
#pragma once

#include <queue>
#include <string>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/popup/ui_slot_bases.h"
#include "foundation/common/enums.h"

class SubtracGoods;
class UIFillAmount;
struct PassiveEntity;

/// A permanent upgrade, bought step by step with diamonds.
class UISlotPassive : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotPassive>& schema);

    void SetData(const PassiveEntity& param);
    // Needs the kind and text that `SetData` stores.
    void SetDescUpdate();
    void OnClickFunction();

private:
    void Start() override;

    void DrawProgress();

    Ref<Button> btnBuff;
    Ref<SceneObject> objStock;  // in its place, at the cap
    Ref<Text> price;
    Ref<UIFillAmount> uifillAmount;
    Ref<Text> textCurLvPer;
    Ref<SubtracGoods> subtracGoods;
    Ref<SubtracGoods> subtracUp;
    ePassive m_ePassive{};
    // The row's `Value`, passed to `UserData::SetPassive` at each purchase.
    int m_addValue = 0;
    int m_price = 0;
    // Kept unlocalised and unformatted, so the description can be rebuilt with the new number
    // after a purchase.
    std::string m_Desc;
    int m_limitLv = 0;  // the cap of the stored value
};

class UIPanelPopupPassive : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupPassive>& schema);

    void SetData();
    void Close() override;

private:
    Ref<UISlotPassive> slotPassive;
    Ref<Transform> TrGrid;
    // Entries move from here to `m_queueActive` when filled, and back when the popup is refilled
    // or closed.
    std::queue<Ref<UISlotPassive>> m_queueInActive;
    std::queue<Ref<UISlotPassive>> m_queueActive;
};

#pragma once

#include <vector>

#include "foundation/base/scene_component.h"

class Text;
class UIFillAmount;
class UILobbyInventoryEquipBuff;
class UISlotInvenAishaEquip;

/// The town's companion tab: which of her buffs Aisha carries. Slot i takes one buff of cost i + 1.
class UILobbyInventoryAisha : public SceneComponent {
public:
    static void Describe(Schema<UILobbyInventoryAisha>& schema);

    void Validate() const override;

    /// Opens the tab.
    void SetData();
    void Close();
    void Refresh();
    void RefreshStat();
    void OnClickTap(int index, int useCost);
    /// Into the selected slot.
    void OnEquip(uint32_t id);
    void OnUnEquip(uint32_t id);

private:
    static constexpr int kBudget = 10;  // only shown: the slots cannot exceed it

    void Start() override;

    void OnLoadoutChanged();

    std::vector<Ref<UISlotInvenAishaEquip>> equipAishaBuff;
    Ref<UILobbyInventoryEquipBuff> UIlobbyEuipBuffList;
    Ref<Text> textCost;
    Ref<SceneObject> objEmpty;
    Ref<Text> textATK;
    Ref<UIFillAmount> FillStatAtk;
    Ref<Text> textAgi;
    Ref<UIFillAmount> FillStatAgi;
    int m_curTapSlot = 0;
    int m_remainCost = kBudget;
};

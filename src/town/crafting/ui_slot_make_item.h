#pragma once

#include "battle_ui/popup/ui_slot_bases.h"

class Button;
class SubtracGoods;
class Text;
struct MakeMaterialEntity;

/// Sells one unit of a material for gold, during a run.
class UISlotMakeItem : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotMakeItem>& schema);

    void SetData(const MakeMaterialEntity& row);

private:
    void Start() override;

    void Buy();

    Ref<Text> textCount;  // the price
    Ref<Button> btnSlot;
    Ref<SubtracGoods> subtracGoods;
    Ref<SubtracGoods> subtracReward;
    uint32_t m_id = 0;
    int m_BuyGold = 0;
};

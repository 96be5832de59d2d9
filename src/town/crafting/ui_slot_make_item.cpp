/*
 * Fills an entry from a material row and, on a tap, trades gold for one unit of it. SetData has to
 * run before a tap counts: until then the price is 0, which any balance that is not negative can
 * meet.
 */
#include "town/crafting/ui_slot_make_item.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/popup/base_popup.h"
#include "foundation/common/zl_string.h"
#include "town/common/town_ui.h"
#include "town/rewards/subtrac_goods.h"

void UISlotMakeItem::Describe(Schema<UISlotMakeItem>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("textCount", &UISlotMakeItem::textCount);
    schema.Required("btnSlot", &UISlotMakeItem::btnSlot);
    schema.Required("subtracGoods", &UISlotMakeItem::subtracGoods);
    schema.Required("subtracReward", &UISlotMakeItem::subtracReward);
}

void UISlotMakeItem::Start() {
    btnSlot->onClick.Subscribe(Bind(this, &UISlotMakeItem::Buy));
}

void UISlotMakeItem::SetData(const MakeMaterialEntity& row) {
    m_id = row.ID;
    m_BuyGold = row.Buy;
    object()->name(std::to_string(row.ID));
    ShowPicture(imageIcon, row.Image);
    SetTitle(row.Name);
    textCount->text(ZLString::Comma(row.Buy));
}

void UISlotMakeItem::Buy() {
    // Gold equal to the price is enough. A refusal plays the error sound and leaves before
    // anything is taken.
    if (!town::Allow(UserData::User().Gold >= m_BuyGold)) return;
    PlayUiSound(BasePopup::strCashBuy);
    subtracGoods->SetDataSubtrac(m_BuyGold, true);
    // Reuses the picture already on the entry, so the reward effect matches what was bought.
    subtracReward->SetIcon(imageIcon->sprite());
    subtracReward->SetUpGradeText(1);
    UIGameManager::Instance()->SubtractGold(m_BuyGold);
    UserData::AddGoodItem(m_id, 1);
}

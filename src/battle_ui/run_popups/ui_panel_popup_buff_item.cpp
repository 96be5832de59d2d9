/*
 * Offers random passives of normal grade on a fixed set of cards, and applies the one that is
 * clicked. SetData draws the shuffled rows and gives one to each card, so no row appears on two
 * cards. A click goes from the card through its callback to UIGameManager, after which the popup
 * closes.
 */
#include "battle_ui/run_popups/ui_panel_popup_buff_item.h"

#include "battle_ui/hud/ui_game_manager.h"
#include "battle_ui/run_popups/popup_support.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"

using namespace run_popups;

void UISlotBuffItem::Describe(Schema<UISlotBuffItem>& schema) {
    schema.Required("ImageIcon", &UISlotBuffItem::ImageIcon);
    schema.Required("textLv", &UISlotBuffItem::textLv);
    schema.Required("textTitle", &UISlotBuffItem::textTitle);
    schema.Required("textDesc", &UISlotBuffItem::textDesc);
    schema.Required("btnClick", &UISlotBuffItem::btnClick);
    schema.Command("OnClickFunction", &UISlotBuffItem::OnClickFunction);
}

void UISlotBuffItem::Start() {
    btnClick->onClick.Subscribe(Bind(this, &UISlotBuffItem::OnClickFunction));
}

void UISlotBuffItem::SetData(const ItemPassiveEntity& param) {
    // The row's ID doubles as the eItemPassive value, and a null result means that the passive is
    // not held yet.
    const auto held = UserData::TryGetItemSkillPassive(static_cast<eItemPassive>(param.ID));
    const std::string description = Localized(param.Desc);
    ShowPicture(ImageIcon, param.Image);
    // A passive held at level 2 reads "2 -> Lv.3".
    textLv->text(held ? fmt::format("{} -> Lv.{}", held->Lv, held->Lv + 1) : "Lv.1");
    textTitle->text(Localized(param.Name));
    textDesc->text(param.UIType == eUITYPE::ADD ? FormatText(description, (held ? 2 : 1) * param.Value) : description);
    // The card keeps a pointer to the row and no copy, so the row has to outlive the card's use of
    // it.
    m_itempassive = &param;
}

void UISlotBuffItem::OnClickFunction() {
    // A card that has not been filled ignores clicks.
    if (m_itempassive) eventCallback(*m_itempassive);
}

void UIPanelPopupBuffItem::Describe(Schema<UIPanelPopupBuffItem>& schema) {
    schema.NeverPlaced("opened only by the HUD's ShowItemBuff, which nothing in the game calls");
    schema.Inherit<BasePopup>();
    schema.Required("slotBuffs", &UIPanelPopupBuffItem::slotBuffs);
}

std::vector<const ItemPassiveEntity*> UIPanelPopupBuffItem::DrawPassives(const Component& asker, size_t count) {
    // The count is a minimum and not a limit: with 12 rows of normal grade and a count of 3, all
    // 12 come back shuffled, and the caller uses the first 3.
    return DrawCards(asker, count, DataTableHelper::GetListItemPassive(),
                     [](const ItemPassiveEntity& row) { return row.Grade == eEQUIPGRADE::NORMAL; });
}

void UIPanelPopupBuffItem::SetData() {
    const auto rows = DrawPassives(*this, slotBuffs.size());
    for (size_t i = 0; i < slotBuffs.size(); ++i) {
        slotBuffs[i]->SetData(*rows[i]);
        slotBuffs[i]->eventCallback = Bind(this, [this](const ItemPassiveEntity& row) {
            UIGameManager::Instance()->UpdateBuff(row);
            Close();
        });
    }
}

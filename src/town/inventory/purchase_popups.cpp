/*
 * Runs a purchase for diamonds from offer to payment. A derived SetData looks up its row and
 * passes it to Offer, which fills the shared fields and stores the price. The button then pays,
 * runs eventBuy and closes the popup. SetData and eventBuy must both be in place before the press,
 * since the price is 0 until Offer has run.
 */
#include "town/inventory/purchase_popups.h"

#include "foundation/common/zl_string.h"
#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"

void PurchasePopupBase::Describe(Schema<PurchasePopupBase>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("Title", &PurchasePopupBase::Title);
    schema.Required("icon", &PurchasePopupBase::icon);
    schema.Required("textBuy", &PurchasePopupBase::textBuy);
    schema.Required("BtnBuy", &PurchasePopupBase::BtnBuy);
}

void PurchasePopupBase::Start() {
    BasePopup::Start();
    BtnBuy->onClick.Subscribe(Bind(this, [this] {
        // Payment comes first, so a refused one hands nothing over and leaves the popup open.
        if (!town::PayDiamonds(m_Price)) return;
        eventBuy();
        Close();
    }));
}

void PurchasePopupBase::Offer(const Entity& row, int price) {
    Title->text(town::Localized(row.Name));
    ShowPicture(icon, row.Image);
    textBuy->text("x" + ZLString::Comma(price));
    m_Price = price;
    // The balance is compared once, when the popup is filled, and a balance equal to the price is
    // enough. This sets only the look, and the press itself is decided by PayDiamonds.
    m_priceLook.Show(BtnBuy, textBuy, UserData::User().Diamond >= price);
}

void UIPanelPopupEquipBuy::Describe(Schema<UIPanelPopupEquipBuy>& schema) {
    schema.Inherit<PurchasePopupBase>();
    schema.Required("imageGrade", &UIPanelPopupEquipBuy::imageGrade);
    schema.Required("textStat_A", &UIPanelPopupEquipBuy::textStat_A);
    schema.Required("textValue_A", &UIPanelPopupEquipBuy::textValue_A);
    schema.Required("textStat_B", &UIPanelPopupEquipBuy::textStat_B);
    schema.Required("textValue_B", &UIPanelPopupEquipBuy::textValue_B);
}

void UIPanelPopupEquipBuy::SetData(uint32_t id) {
    const EquipEntity& row = DataTableHelper::GetEquipItem(id);
    Offer(row, row.Buy);
    imageGrade->color(CommonDefine::GetTierColor(row.Grade));
    // A temporary item is made from the table row, as the stat lines are written for an ItemInfo.
    // The four texts must follow the order of the fields in StatLines.
    town::StatLines{textStat_A, textValue_A, textStat_B, textValue_B}.Fill(ItemInfo(row));
}

void UIPanelPopupEquipBuyAisha::Describe(Schema<UIPanelPopupEquipBuyAisha>& schema) {
    schema.Inherit<PurchasePopupBase>();
    schema.Required("textDesc", &UIPanelPopupEquipBuyAisha::textDesc);
    schema.Required("objStory", &UIPanelPopupEquipBuyAisha::objStory);
}

void UIPanelPopupEquipBuyAisha::SetData(uint32_t id) {
    const AishaBuffEntity& row = DataTableHelper::GetAishaBuff(id);
    Offer(row, row.Buy);
    textDesc->text(FormatText(town::Localized(row.Desc), row.Value));
    // A price of 0 marks a buff that is not for sale: the story note appears and the button goes.
    // A price of 50 does the reverse.
    objStory->SetActive(row.Buy == 0);
    town::Show(BtnBuy, row.Buy > 0);
}

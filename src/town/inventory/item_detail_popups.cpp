/*
 * Fills a popup with the name, picture, grade colour and description of a material or a set's
 * effect, and lets the derived popup sell the material. Both base overloads of SetData prepare the
 * description and then meet in Fill. A sale runs from the button through OnClickSell to DrawCount,
 * which rereads the count that the next press is checked against.
 */
#include "town/inventory/item_detail_popups.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "foundation/common/zl_string.h"
#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/subtrac_goods.h"

namespace {
// This is only the scale of the bar. Nothing here caps the number of units at it.
constexpr int kCountOfFullBar = 100;
}

void UIPanelPopupItemDetail::Describe(Schema<UIPanelPopupItemDetail>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("TextTitle", &UIPanelPopupItemDetail::TextTitle);
    schema.Required("image", &UIPanelPopupItemDetail::image);
    schema.Required("imageGrade", &UIPanelPopupItemDetail::imageGrade);
    schema.Required("desc", &UIPanelPopupItemDetail::desc);
}

void UIPanelPopupItemDetail::SetData(const MakeMaterialEntity& row) {
    Fill(row, row.Grade, town::Localized(row.Desc));
}

// The row's Value is put into the localized description. The frame gets the colour of NORMAL, as
// no grade is read from a status-shop row.
void UIPanelPopupItemDetail::SetData(const StatusShopEntity& row) {
    Fill(row, eEQUIPGRADE::NORMAL, FormatText(town::Localized(row.Desc), row.Value));
}

void UIPanelPopupItemDetail::Fill(const Entity& row, eEQUIPGRADE grade, std::string_view description) {
    TextTitle->text(town::Localized(row.Name));
    desc->text(description);
    ShowPicture(image, row.Image);
    imageGrade->color(CommonDefine::GetTierColor(grade));
}

void UIPanelPopupItemDetailSell::Describe(Schema<UIPanelPopupItemDetailSell>& schema) {
    schema.Inherit<UIPanelPopupItemDetail>();
    schema.Required("sellPrice", &UIPanelPopupItemDetailSell::sellPrice);
    schema.Required("btnSell", &UIPanelPopupItemDetailSell::btnSell);
    schema.Required("fillAmount", &UIPanelPopupItemDetailSell::fillAmount);
    schema.Required("itemCount", &UIPanelPopupItemDetailSell::itemCount);
    schema.Required("subtracGoods", &UIPanelPopupItemDetailSell::subtracGoods);
    schema.Required("subtracItem", &UIPanelPopupItemDetailSell::subtracItem);
}

void UIPanelPopupItemDetailSell::Start() {
    // This override replaces the base's Start, so the base's own setup has to be called by hand.
    BasePopup::Start();
    btnSell->onClick.Subscribe(Bind(this, &UIPanelPopupItemDetailSell::OnClickSell));
}

// The base goes first, because the icon for subtracItem is read back from the image that Fill has
// just set up.
void UIPanelPopupItemDetailSell::SetData(const MakeMaterialEntity& row) {
    UIPanelPopupItemDetail::SetData(row);
    m_Id = row.ID;
    m_sellGold = row.Price;
    sellPrice->text(ZLString::Comma(row.Price));
    subtracItem->SetIcon(image->sprite());
    DrawCount();
}

// Each press trades one unit for the price of one unit, so the 1 and m_sellGold belong together.
// With one unit held, the first press sells it, DrawCount then stores 0, and the next press is
// refused by the check on top.
void UIPanelPopupItemDetailSell::OnClickSell() {
    if (!town::Allow(m_curCount > 0)) return;
    PlayUiSound(strCashBuy);
    subtracGoods->SetDataAdd(m_sellGold, true);
    UserData::SubtractGoodsItem(m_Id, 1);
    subtracItem->SetSubTracText(1);
    UILobby::AddGold(m_sellGold, false);
    DrawCount();
}

void UIPanelPopupItemDetailSell::DrawCount() {
    // The count is read from the account instead of being lowered here, so the text, the bar and
    // the next check share one source.
    m_curCount = UserData::GetGoodsItemCount(m_Id);
    itemCount->text(std::to_string(m_curCount));
    fillAmount->SetFillAmount(town::Share(m_curCount, kCountOfFullBar));
}

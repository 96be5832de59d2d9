/*
 * Runs one entry that sells either a stat-up for diamonds or a crafted material for gold, each
 * also using up materials. Either SetData stores its row and calls Offer for the common parts, and
 * the tab type kept there later tells Buy which currency and row to use. After a purchase the
 * entry redraws itself, then tells its listener.
 */
#include "town/crafting/ui_slot_up_grade.h"

#include "battle_ui/popup/base_popup.h"
#include "town/common/town_ui.h"
#include "town/lobby/ui_lobby.h"
#include "town/rewards/subtrac_goods.h"

void UISlotUpGrade::MakeParam::Describe(Schema<MakeParam>& schema) {
    schema.Required("icon", &MakeParam::icon);
    schema.Required("fillAmount", &MakeParam::fillAmount);
    schema.Required("desc", &MakeParam::desc);
}

void UISlotUpGrade::MakeParam::SetData(const MakeData& need) {
    id = need.makeData->ID;
    Count = need.Count;
    ShowPicture(icon, need.makeData->Image);
    Refresh();
}

void UISlotUpGrade::MakeParam::Refresh() const {
    const int owned = UserData::GetGoodsItemCount(id);
    desc->text(town::OutOf(owned, Count));
    // Owning 3 of 5 fills the bar to 0.6.
    fillAmount->fillAmount(town::Share(owned, Count));
}

bool UISlotUpGrade::MakeParam::IsGoods() const {
    // Not read from the bar: another entry may have used the material since it was drawn.
    return UserData::GetGoodsItemCount(id) >= Count;
}

void UISlotUpGrade::Describe(Schema<UISlotUpGrade>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("datas", &UISlotUpGrade::datas);
    schema.Required("textPrice", &UISlotUpGrade::textPrice);
    schema.Required("priceIcon", &UISlotUpGrade::priceIcon);
    schema.Required("priceIcons", &UISlotUpGrade::priceIcons);
    schema.Required("subtracGoods", &UISlotUpGrade::subtracGoods);
    schema.Required("subtracUp", &UISlotUpGrade::subtracUp);
    schema.Required("subtracReward", &UISlotUpGrade::subtracReward);
    schema.Optional("objMax", &UISlotUpGrade::objMax);
    schema.Required("btnClick", &UISlotUpGrade::btnClick);
    schema.Optional("DefaultIcon", &UISlotUpGrade::DefaultIcon);
}

void UISlotUpGrade::Start() {
    btnClick->onClick.Subscribe(Bind(this, &UISlotUpGrade::Buy));
}

void UISlotUpGrade::SetData(const StatusShopEntity& row) {
    // Only a pointer is kept, and Buy reads it later, so the row has to outlive its time in this
    // entry.
    m_statusShop = &row;
    Offer(eTapType::Enchant, row, row.Price, row.MakeId);
    textTitle->text(FormatText(town::Localized(row.Desc), UserData::GetEnchant(row.Type)));
    MaxCheck();
}

void UISlotUpGrade::SetData(const MakeMaterialEntity& row) {
    m_makeMaterial = &row;
    Offer(eTapType::MakeItem, row, row.Price, row.MakeId);
    SetTitle(row.Name);
    // Materials have no level limit, and a reused entry may still show the maximum state of a
    // stat-up, so it is switched off here.
    ShowMaximum(false);
}

void UISlotUpGrade::Offer(eTapType type, const Entity& row, int price, uint32_t recipe) {
    m_eTapType = type;
    m_price = price;
    // The tab type's numeric value is the index into priceIcons, so the two have to keep the same
    // order.
    priceIcon->sprite(priceIcons[static_cast<size_t>(type)]);
    textPrice->text(std::to_string(price));
    if (textDesc) SetDesc("");
    ShowPicture(imageIcon, row.Image);
    // The recipe needs at least as many materials as datas has places; at() throws when it is
    // shorter.
    for (size_t i = 0; i < datas.size(); ++i) datas[i].SetData(DataTableHelper::GetMakeMaterial(recipe).at(i));
}

void UISlotUpGrade::RefreshGoods() {
    for (const MakeParam& need : datas) need.Refresh();
}

void UISlotUpGrade::MaxCheck() {
    // Reaching the limit counts as maximum: with a limit of 10, level 10 hides the buy button.
    ShowMaximum(m_statusShop && UserData::GetEnchant(m_statusShop->Type) >= m_statusShop->limitLv);
}

void UISlotUpGrade::ShowMaximum(bool reached) {
    if (objMax) objMax->SetActive(reached);
    town::Show(btnClick, !reached);
}

bool UISlotUpGrade::IsGoods() const {
    // Reads the first two places directly, so the scene has to supply at least two.
    return datas[0].IsGoods() && datas[1].IsGoods();
}

void UISlotUpGrade::Clear() {
    // With both rows dropped, a reused entry keeps no row from the previous tab.
    m_statusShop = nullptr;
    m_makeMaterial = nullptr;
    SetActive(false);
}

void UISlotUpGrade::Buy() {
    const bool crafts = m_eTapType == eTapType::MakeItem;
    const int funds = crafts ? UserData::User().Gold : UserData::User().Diamond;
    // Funds and materials are both checked before anything is taken, so a missing material costs
    // the player nothing.
    if (!town::Allow(funds >= m_price && IsGoods())) return;

    PlayUiSound(BasePopup::strCashBuy);
    subtracGoods->SetDataSubtrac(m_price, crafts);
    // Has to come before the SetData calls below, which read the owned counts again and so show
    // what is left.
    for (const MakeParam& need : datas) UserData::SubtractGoodsItem(need.id, need.Count);
    if (crafts) {
        UILobby::SubtractGold(m_price);
        subtracReward->SetIcon(imageIcon->sprite());
        subtracReward->SetUpGradeText(1);
        UserData::AddGoodItem(m_makeMaterial->ID, 1);
        SetData(*m_makeMaterial);
    } else {
        UILobby::SubtractDia(m_price);
        subtracUp->SetIcon(imageIcon->sprite());
        subtracUp->SetUpGradeText(m_statusShop->Value);
        SetData(*m_statusShop);
    }
    // On the stat-up tab this is bound to the panel's Refresh. It comes last, so the other entries
    // are redrawn from counts that already include this purchase.
    eventCallback();
}

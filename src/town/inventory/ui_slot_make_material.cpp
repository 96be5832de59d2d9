/*
 * Fills one entry of a goods list from a material row, a piece of equipment or a crafting need,
 * and opens the matching popup on a tap. The first two fills set IsEquipItem, which decides what
 * OnClick opens; the fill from a need leaves it alone, so an entry filled only that way opens
 * nothing.
 */
#include "town/inventory/ui_slot_make_material.h"

#include "town/common/town_ui.h"
#include "town/inventory/equipment_ui.h"
#include "town/inventory/item_detail_popups.h"

void UISlotMakeMaterial::Describe(Schema<UISlotMakeMaterial>& schema) {
    schema.Required("image", &UISlotMakeMaterial::image);
    schema.Required("imageBack", &UISlotMakeMaterial::imageBack);
    schema.Optional("gradeImage", &UISlotMakeMaterial::gradeImage);
    schema.Required("textCount", &UISlotMakeMaterial::textCount);
    schema.Required("textName", &UISlotMakeMaterial::textName);
    schema.Required("objEquip", &UISlotMakeMaterial::objEquip);
    schema.Required("btnClick", &UISlotMakeMaterial::btnClick);
}

void UISlotMakeMaterial::Start() {
    btnClick->onClick.Subscribe(Bind(this, &UISlotMakeMaterial::OnClick));
}

void UISlotMakeMaterial::SetData(const MakeMaterialEntity& row, int count) {
    object()->name(fmt::format("Goods{}", row.ID));
    objEquip->SetActive(false);
    // An entry can be filled again with another kind, and a flag left at true would send the tap
    // to the equipment popup.
    IsEquipItem = false;
    // Only the address is kept, so the row must outlive its use here.
    m_materialItem = &row;
    ShowPicture(image, row.Image);
    textName->text(town::Localized(row.Name));
    textCount->text(town::Times(count));
    imageBack->color(CommonDefine::GetTierColor(row.Grade));
}

void UISlotMakeMaterial::SetData(std::shared_ptr<ItemInfo> item) {
    IsEquipItem = true;
    m_itemInfo = std::move(item);
    ShowPicture(image, m_itemInfo->imagePath);
    textName->text(town::Localized(m_itemInfo->Name));
    imageBack->color(CommonDefine::GetTierColor(m_itemInfo->Grade));
    RefrehEquip();
}

void UISlotMakeMaterial::SetData(const MakeData& need, int useCount) {
    objEquip->SetActive(false);
    SetActive(true);
    ShowPicture(image, need.makeData->Image);
    textName->text(town::Localized(need.makeData->Desc));
    textCount->text(town::OutOf(useCount, need.Count));
    GoodstCount = need.Count;
    Id = static_cast<uint32_t>(need.ItemGoods);
}

void UISlotMakeMaterial::RefrehEquip() {
    // Material entries and cleared ones have no equipment to draw. A worn piece shows the marker
    // without text, any other its enchant mark.
    if (!IsEquipItem || !m_itemInfo) return;
    objEquip->SetActive(m_itemInfo->IsEquip);
    textCount->text(m_itemInfo->IsEquip ? "" : town::EnchantMark(m_itemInfo->Enchant));
}

void UISlotMakeMaterial::Clear() {
    m_itemInfo = nullptr;
    SetActive(false);
}

void UISlotMakeMaterial::OnClick() {
    if (IsEquipItem) return town::OpenDetail(m_itemInfo, image->sprite(), Bind(this, [this] { eventCallback(); }));
    if (!m_materialItem) return;
    // A price of 0 or less means there is nothing to sell for, so the popup without a sale opens.
    if (m_materialItem->Price <= 0) return town::Open<UIPanelPopupItemDetail>()->SetData(*m_materialItem);

    const auto popup = town::Open<UIPanelPopupItemDetailSell>();
    popup->SetData(*m_materialItem);
    // Counts again on closing, because a sale may have changed the number owned.
    popup->eventClose =
        Bind(this, [this] { textCount->text(town::Times(UserData::GetGoodsItemCount(m_materialItem->ID))); });
}

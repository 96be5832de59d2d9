/*
 * Sells skins for diamonds, in a shop tab and in a popup that share one list template. SetData on
 * the list makes an entry for each diamond-priced row, and each entry keeps a pointer to its row
 * for the later purchase. Refresh derives the entry's look from the account, so it runs after
 * filling and after buying. Closing either list releases the pictures of its entries.
 */
#include "town/skins/skin_shop.h"

#include "foundation/common/zl_string.h"
#include "town/common/town_ui.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"

using namespace town;

void UISlotSkinShop::Describe(Schema<UISlotSkinShop>& schema) {
    schema.Required("imageSkin", &UISlotSkinShop::imageSkin);
    schema.Required("imagePrice", &UISlotSkinShop::imagePrice);
    schema.Required("textName", &UISlotSkinShop::textName);
    schema.Required("textPrice", &UISlotSkinShop::textPrice);
    schema.Required("btnBuy", &UISlotSkinShop::btnBuy);
    schema.Required("objStock", &UISlotSkinShop::objStock);
    schema.Required("priceIcons", &UISlotSkinShop::priceIcons);
    schema.Required("objShiny", &UISlotSkinShop::objShiny);
}

void UISlotSkinShop::Start() {
    btnBuy->onClick.Subscribe(Bind(this, &UISlotSkinShop::Buy));
}

void UISlotSkinShop::SetData(const InAppStoreEntity& parma) {
    LoadImages(parma.Image);
    textName->text(Localized(parma.Name));
    textPrice->text(ZLString::Comma(parma.price));
    imagePrice->sprite(priceIcons.at(parma.PriceType));
    // Only the address is kept, so the table row has to outlive the entry.
    m_InappEntity = &parma;
    m_skinID = parma.SkinID;
    Refresh();
}

void UISlotSkinShop::SetData(const SkinEntity& parma) {
    textName->text(Localized(parma.Name));
    textPrice->text(fmt::format("{}", parma.Value));
    m_skinEntity = &parma;
    // A null row makes Buy stop after the click sound and makes Refresh treat the price as
    // affordable.
    m_InappEntity = nullptr;
    m_skinID = parma.ID;
    Refresh();
}

void UISlotSkinShop::Refresh() {
    // Rows that sell something other than a skin have no owned state, so their button and stock
    // mark stay as they are.
    if (m_InappEntity && m_InappEntity->PurchType != ePurchaseType::SKIN) return;
    const bool owned = UserData::IsSkin(m_skinID);
    Show(objStock, owned);
    Show(btnBuy, !owned);
    // The last argument is false only for a diamond price above the balance: a price of 500 with
    // 499 diamonds gives false, with 500 true.
    m_priceLook.Show(btnBuy, textPrice,
                     !m_InappEntity || m_InappEntity->PriceType != ePriceType::DIAMOND ||
                         UserData::User().Diamond >= m_InappEntity->price);
    if (owned) Show(objShiny, false);
}

void UISlotSkinShop::LoadImages(std::string path) {
    // The sprite is known only once loading has finished, so it is picked up in the callback.
    LoadPicture(imageSkin, std::move(path), Bind(this, [this] { m_sprite = imageSkin->sprite(); }));
}

void UISlotSkinShop::Clear() {
    m_sprite = nullptr;
    ReleasePicture(imageSkin);
}

void UISlotSkinShop::Buy() {
    PlayUiSound(BasePopup::strClick);
    // The payment comes before the grant, and a refused payment ends the purchase with nothing
    // changed here.
    if (!m_InappEntity || !PayDiamonds(m_InappEntity->price)) return;
    PlayUiSound(BasePopup::strCashBuy);
    UserData::BuySkin(m_skinID);
    Open<UIPanelPopupInAppReward>()->SetDataLoadAsset(m_InappEntity->Image, m_InappEntity->Name);
    // The skin is owned by now, so this swaps the buy button for the stock mark.
    Refresh();
}

template <class Base>
void SkinShopList<Base>::Describe(Schema<SkinShopList>& schema) {
    schema.template Inherit<Base>();
    schema.Required("slotSkinShop", &SkinShopList::slotSkinShop);
    schema.Required("grid", &SkinShopList::grid);
}

template <class Base>
void SkinShopList<Base>::SetData() {
    size_t index = 0;
    for (const InAppStoreEntity& row : DataTableHelper::GetlistInApp()) {
        // The index advances only on a match, so entries stay consecutive: matching rows 0, 3 and
        // 5 fill entries 0, 1 and 2.
        if (row.PriceType == ePriceType::DIAMOND) EntryAt(m_listSlotSkin, index++, slotSkinShop, grid)->SetData(row);
    }
}

template <class Base>
void SkinShopList<Base>::ClearEntries() {
    for (const Ref<UISlotSkinShop>& entry : m_listSlotSkin) entry->Clear();
}

// The header declares both instantiations extern, so they have to be made here, where the member
// bodies are visible; another Base would need its own line.
template class SkinShopList<SceneComponent>;
template class SkinShopList<BasePopup>;

void UIPanelPopupSkinShop::Start() {
    BasePopup::Start();
    SetData();
}

void UIPanelPopupSkinShop::Close() {
    BasePopup::Close();
    ClearEntries();
}

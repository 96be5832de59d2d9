/*
 * Offers a single skin and sells it for diamonds. SetData draws the offer and stores the price,
 * ID, path and name, which Buy uses later for the payment, the grant and the reward popup. Close
 * releases the icon, also after a purchase.
 */
#include "town/spare/ui_panel_popup_common.h"

#include "town/common/town_ui.h"
#include "town/rewards/ui_panel_popup_in_app_reward.h"

void UIPanelPopupCommon::Describe(Schema<UIPanelPopupCommon>& schema) {
    schema.NeverPlaced("one of the town's spare screens, which nothing opens");
    schema.Inherit<BasePopup>();
    schema.Required("ImageIcon", &UIPanelPopupCommon::ImageIcon);
    schema.Required("Desc", &UIPanelPopupCommon::Desc);
    schema.Required("priceFill", &UIPanelPopupCommon::priceFill);
    schema.Required("priceBuy", &UIPanelPopupCommon::priceBuy);
    schema.Required("priceCur", &UIPanelPopupCommon::priceCur);
    schema.Required("btnBuy", &UIPanelPopupCommon::btnBuy);
}

void UIPanelPopupCommon::Start() {
    BasePopup::Start();
    btnBuy->onClick.Subscribe(Bind(this, &UIPanelPopupCommon::Buy));
}

void UIPanelPopupCommon::SetData(uint32_t id, int price, std::string iconPath, std::string name,
                                 std::string_view desc) {
    const int diamonds = UserData::User().Diamond;
    // The bar is either full or empty: a price of 300 gives 0 with 299 diamonds and 1 with 300. A
    // price of 0 leaves it empty.
    priceFill->fillAmount(price > 0 && diamonds >= price ? 1.0f : 0.0f);
    priceBuy->text(std::to_string(price));
    priceCur->text(std::to_string(diamonds));
    Desc->text(town::Localized(desc));
    m_buyPrice = price;
    m_skinID = id;
    strPath = std::move(iconPath);
    skinName = std::move(name);
    // Uses the member, because iconPath has been moved from.
    town::LoadPicture(ImageIcon, strPath);
}

void UIPanelPopupCommon::Buy() {
    // A refused payment leaves the popup open with the skin not granted.
    if (!town::PayDiamonds(m_buyPrice)) return;
    PlayUiSound(strCashBuy);
    UserData::BuySkin(m_skinID);
    town::Open<UIPanelPopupInAppReward>()->SetDataLoadAsset(strPath, skinName);
    Close();
}

void UIPanelPopupCommon::Close() {
    BasePopup::Close();
    town::ReleasePicture(ImageIcon);
}

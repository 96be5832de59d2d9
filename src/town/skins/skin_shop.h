#pragma once

#include <string>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/enums.h"
#include "town/common/town_ui.h"

class Image;
class Text;
struct InAppStoreEntity;
struct SkinEntity;
struct Sprite;

/// A skin for sale.
class UISlotSkinShop : public SceneComponent {
public:
    static void Describe(Schema<UISlotSkinShop>& schema);

    void SetData(const InAppStoreEntity& parma);
    /// Only shows the skin: without a shop row it cannot be bought.
    void SetData(const SkinEntity& parma);
    void Refresh();
    void Clear();
    void LoadImages(std::string path);

private:
    void Start() override;

    void Buy();

    Ref<Image> imageSkin;
    Ref<Image> imagePrice;
    Ref<Text> textName;
    Ref<Text> textPrice;
    town::PriceLook m_priceLook;
    Ref<Button> btnBuy;
    Ref<SceneObject> objStock;  // in its place, once owned
    Dictionary<ePriceType, Asset<Sprite>> priceIcons;
    Ref<SceneObject> objShiny;
    Asset<Sprite> m_sprite;
    uint32_t m_skinID = 0;  // a row of the skin table
    const SkinEntity* m_skinEntity = nullptr;
    const InAppStoreEntity* m_InappEntity = nullptr;
};

/// The list of the shop rows that are priced in diamonds, for the tab and for the popup.
template <class Base>
class SkinShopList : public Base {
public:
    static void Describe(Schema<SkinShopList>& schema);

    void SetData();

protected:
    void ClearEntries();

private:
    Ref<UISlotSkinShop> slotSkinShop;
    Ref<Transform> grid;
    std::vector<Ref<UISlotSkinShop>> m_listSlotSkin;
};

extern template class SkinShopList<SceneComponent>;
extern template class SkinShopList<BasePopup>;

/// The shop tab.
class UILobbyInAppShop : public SkinShopList<SceneComponent> {
public:
    void Close() { ClearEntries(); }
};

class UIPanelPopupSkinShop : public SkinShopList<BasePopup> {
public:
    static void Describe(Schema<UIPanelPopupSkinShop>& schema) {
        schema.Inherit<SkinShopList<BasePopup>>();
        schema.NeverPlaced(
            "the run's outfit shop, opened only by the HUD's ShowInApp, which nothing in the game calls; the town's "
            "shop "
            "tab sells the outfits");
    }

    void Close() override;

private:
    void Start() override;
};

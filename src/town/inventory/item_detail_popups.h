/*
 * Declares a popup that describes a material or a set's effect, and one derived from it that also
 * sells the material. The selling popup reuses the protected fields and Fill of the first, and
 * adds the price, the count and the button.
 */
#pragma once

#include <string_view>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/enums.h"

class Button;
class Image;
class SubtracGoods;
class Text;
class UIFillAmount;
struct Entity;
struct MakeMaterialEntity;
struct StatusShopEntity;

/// Describes a material or the effect of a set.
class UIPanelPopupItemDetail : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupItemDetail>& schema);

    void SetData(const MakeMaterialEntity& row);
    void SetData(const StatusShopEntity& row);

protected:
    void Fill(const Entity& row, eEQUIPGRADE grade, std::string_view description);

    Ref<Text> TextTitle;
    Ref<Image> image;
    Ref<Image> imageGrade;
    Ref<Text> desc;
};

/// Describes a material, and sells one unit of it at each press.
class UIPanelPopupItemDetailSell : public UIPanelPopupItemDetail {
public:
    static void Describe(Schema<UIPanelPopupItemDetailSell>& schema);

    // This hides both base overloads, so the selling popup cannot be given a StatusShopEntity by
    // this name.
    void SetData(const MakeMaterialEntity& row);
    void OnClickSell();

private:
    void Start() override;

    void DrawCount();

    Ref<Text> sellPrice;
    Ref<Button> btnSell;
    Ref<UIFillAmount> fillAmount;
    Ref<Text> itemCount;
    Ref<SubtracGoods> subtracGoods;
    Ref<SubtracGoods> subtracItem;
    // Gold for one unit, taken from the row in SetData.
    int m_sellGold = 0;
    uint32_t m_Id = 0;
    // The count at the last DrawCount. OnClickSell tests this copy, so it has to be redrawn after
    // each sale.
    int m_curCount = 0;
};

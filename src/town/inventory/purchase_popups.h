#pragma once

#include "battle_ui/popup/base_popup.h"
#include "town/common/town_ui.h"

class Button;
class Image;
class Text;
struct Entity;

/// Offers one thing for diamonds. Whoever opens it hands the thing over, in `eventBuy`.
class PurchasePopupBase : public BasePopup {
public:
    static void Describe(Schema<PurchasePopupBase>& schema);

    Callback<> eventBuy;

protected:
    void Start() override;

    void Offer(const Entity& row, int price);

    Ref<Text> Title;
    Ref<Image> icon;
    Ref<Text> textBuy;
    Ref<Button> BtnBuy;
    int m_Price = 0;
    town::PriceLook m_priceLook;
};

/// Offers a piece of equipment.
class UIPanelPopupEquipBuy : public PurchasePopupBase {
public:
    static void Describe(Schema<UIPanelPopupEquipBuy>& schema);

    void SetData(uint32_t id);

private:
    Ref<Image> imageGrade;
    Ref<Text> textStat_A;
    Ref<Text> textValue_A;
    Ref<Text> textStat_B;
    Ref<Text> textValue_B;
};

/// Offers a buff of the companion, or tells that only the story gives it.
class UIPanelPopupEquipBuyAisha : public PurchasePopupBase {
public:
    static void Describe(Schema<UIPanelPopupEquipBuyAisha>& schema);

    void SetData(uint32_t id);

private:
    Ref<Text> textDesc;
    Ref<SceneObject> objStory;
};

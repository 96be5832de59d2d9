#pragma once

#include "battle_ui/popup/base_popup.h"

class Button;
class ClipPlayer;
class Image;
class SubtracGoods;
class Text;
class UISlotEnchantStar;

/// Shows an owned buff, and lets the player upgrade it, equip it or take it off.
class UIPanelPopupAishaBuy : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupAishaBuy>& schema);

    void SetData(uint32_t id, int remaincost);
    /// The moment of the upgrade clip at which the new level shows.
    void OnAniEnchant();

    Callback<uint32_t> eventEquip;
    Callback<uint32_t> eventUnEquip;

private:
    void Start() override;

    void DrawLevel();
    void Upgrade();

    Ref<Text> textTitle;
    Ref<Text> textDesc;
    Ref<Image> icon;
    Ref<Text> textPrice;
    Ref<Text> textCost;
    Ref<Button> btnUpGrade;
    Ref<Button> btnEquip;
    Ref<Button> btnUnEquip;
    Ref<SubtracGoods> subtracGoods;
    Ref<SceneObject> objMax;
    Ref<SceneObject> objEnchantBlock;  // keeps a second tap from the upgrade button until the new level shows
    Ref<SceneObject> objEnchantShine;
    Ref<UISlotEnchantStar> enchant;
    Ref<ClipPlayer> m_aniEnchant;
    int m_price = 0;
    uint32_t m_curID = 0;
    int m_enchantMax = 0;
};

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "town/common/town_ui.h"

class Button;
class ClipPlayer;
class Image;
class ShineEffect;
class Text;
class UIFillAmount;
class UISlotEnchantStar;
class UISlotEnchantStarPassive;
struct ItemInfo;
struct MakeData;
struct Sprite;

/// Shows an owned piece of equipment, and lets the player enchant or wear it.
class UIPanelPopupEquipDetail : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupEquipDetail>& schema);

    /// With `isTuto` the first enchant is free, and the popup stays open until it is done.
    void SetData(std::shared_ptr<ItemInfo> item, Asset<Sprite> picture, bool isTuto);
    /// Settles the enchant that `OnUpGrade` has just made: takes its price and raises the item's stat.
    void Refresh() override;
    void ItemStat(int addValue, bool isUpGrade);
    void OnUpGrade();
    void TellWhatIsMissing();
    void OnEquipItem();
    void Close() override;

private:
    static constexpr int m_maxEnchant = 5;
    static constexpr std::string_view strStat = "{0}<color=#FFBE3E>(+{1})</color>";

    void Start() override;

    /// The material that leads from that level to the next.
    const MakeData& NeedAt(int level) const;
    void DrawLevel(bool isUpGrade);
    void DrawPassive();

    Ref<Text> textTitle;
    Ref<Image> image;
    Ref<Image> imageBack;
    Ref<Text> textValue_A;
    Ref<Image> imagStat;
    std::array<Asset<Sprite>, 4> sprStat;  // HP, defence, critical, attack
    Ref<ShineEffect> uiShiny;
    Ref<SceneObject> objPassive;
    Ref<Image> iconPassive;
    Ref<Text> textPassive;
    Ref<Button> btnUpGrade;
    Ref<SceneObject> objBtnMax;
    Ref<Button> btnEquip;
    Ref<SceneObject> objUseEquip;
    Ref<SceneObject> objArrow;
    Ref<Text> textGold;
    Ref<Image> imageMat;
    Ref<Text> textCount;
    Ref<Image> imageAmount;
    Ref<ClipPlayer> m_ani;
    Ref<ClipPlayer> m_aniPassive;
    std::vector<Ref<SceneObject>> objFx;  // what the two clips flash
    Ref<UISlotEnchantStar> UISlotEnchant;
    Ref<UISlotEnchantStarPassive> UISlotEnchantPassive;
    Ref<UIFillAmount> StatfillAmount;
    std::shared_ptr<ItemInfo> m_itemInfo;  // the account's own
    int m_UpGradeGold = 0;
    bool m_IsEnchent = false;  // the next enchant is affordable
    bool m_isTutoUpGrade = false;
    int m_GoodsIndex = 0;
    town::PriceLook m_priceLook;
};

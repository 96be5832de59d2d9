/*
 * Declares a row that holds either an item, shared through a pointer, or a material row with a use
 * count, with one `SetData` overload for each. The two kinds keep their ids in separate fields,
 * and two callbacks each carry a `uint32_t` out of the row.
 */
#pragma once

#include <memory>

#include "platform/engine.h"

class Button;
class Image;
class Text;
struct ItemInfo;
struct MakeMaterialEntity;
struct Sprite;

/// A wide inventory row for a piece of equipment or a usable material.
class UISlotInvenItem : public Component {
public:
    static void Describe(Schema<UISlotInvenItem>& schema);

    void SetData(std::shared_ptr<ItemInfo> item);
    void SetData(const MakeMaterialEntity& row, int useCount);
    void Refresh();

    Callback<uint32_t> eventCallback;
    Callback<uint32_t> eventDetailCllback;

private:
    void Start() override;

    void ShowPart(bool equipment);
    void Paint(const Color& color);
    void DrawStats();
    void Use();

    Ref<Text> textName;
    Ref<Text> stat1;
    Ref<Text> stat2;
    Ref<Text> stat3;
    Ref<Text> textEnhance;
    Ref<Text> textCount;
    Ref<Text> textDesc;
    Ref<Text> passiveText;
    Ref<Image> itemIcon;
    Ref<Image> imageGrade;
    Ref<Image> imageBack;
    Ref<Image> imageIconBack;
    Ref<Image> imagePassive;
    Ref<Button> btnSlot;
    Ref<Button> btnItemUse;
    Ref<Button> btnItemDetail;
    Asset<Sprite> sprEmpty;
    Ref<SceneObject> objWeapon;
    Ref<SceneObject> objGoods;
    Ref<SceneObject> objpassive;
    Color ActiveColor;
    Color InActiveColor;
    uint32_t m_UseEffectId = 0;
    int m_UseItemCount = 0;
    uint32_t m_Itemid = 0;  // the material
    // Shared ownership: the item lives at least as long as this pointer holds it, even if every
    // other holder lets go.
    std::shared_ptr<ItemInfo> m_itemInfo;
    uint32_t m_id = 0;  // the equipment
};

#pragma once

#include <memory>
#include <string_view>

#include "platform/engine.h"

class Button;
class Image;
class Text;
struct ItemInfo;
struct Sprite;

/// A piece of equipment with three lines of its table values, for choosing among several.
class UISlotInvenItemSelect : public Component {
public:
    static void Describe(Schema<UISlotInvenItemSelect>& schema);

    void SetData(const std::shared_ptr<ItemInfo>& item);

private:
    void SetLines(std::string_view first, std::string_view second, std::string_view third);

    Ref<Text> textName;
    Ref<Image> itemIcon;
    Ref<Image> imageGrade;
    Ref<Text> textEnhance;
    Ref<Text> stat1;
    Ref<Text> stat2;
    Ref<Text> stat3;
    Asset<Sprite> sprEmpty;
};

/// A small panel with an item's own values and its passive.
class UISlotEquipInven : public Component {
public:
    static void Describe(Schema<UISlotEquipInven>& schema);

    void SetData(const ItemInfo& item, Asset<Sprite> picture);

private:
    void Start() override;

    Ref<Text> textTitle;
    Ref<Image> image;
    Ref<Text> textStat_A;
    Ref<Text> textValue_A;
    Ref<Text> textStat_B;
    Ref<Text> textValue_B;
    Ref<Button> btnClose;
    Ref<SceneObject> objPassive;
    Ref<Image> iconPassive;
    Ref<Text> textPassive;
};

/// A row of three buttons that take taps and do nothing with them.
class UIBtnEquip : public Component {
public:
    static void Describe(Schema<UIBtnEquip>& schema);

    Callback<> eventBtn;

private:
    void Start() override;

    Ref<Button> btn1;
    Ref<Button> btn2;
    Ref<Button> btn3;
};

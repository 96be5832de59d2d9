#pragma once

#include <memory>

#include "foundation/base/scene_component.h"

class Button;
class Image;
class Text;
struct ItemInfo;
struct MakeData;
struct MakeMaterialEntity;

/// An entry of a goods list: a material with its count, or a piece of equipment.
class UISlotMakeMaterial : public SceneComponent {
public:
    static void Describe(Schema<UISlotMakeMaterial>& schema);

    void SetData(const MakeMaterialEntity& row, int count);
    void SetData(std::shared_ptr<ItemInfo> item);
    /// Shows how far `useCount` covers a need.
    void SetData(const MakeData& need, int useCount);
    /// Redraws an entry that shows equipment.
    void RefrehEquip();
    void Clear();

    /// Runs when the detail popup of a piece of equipment closes.
    Callback<> eventCallback;
    int GoodstCount = 0;
    uint32_t Id = 0;

private:
    void Start() override;

    void OnClick();

    Ref<Image> image;
    Ref<Image> imageBack;
    Ref<Image> gradeImage;
    Ref<Text> textCount;
    Ref<Text> textName;
    Ref<SceneObject> objEquip;
    Ref<Button> btnClick;
    std::shared_ptr<ItemInfo> m_itemInfo;
    const MakeMaterialEntity* m_materialItem = nullptr;
    bool IsEquipItem = false;
};

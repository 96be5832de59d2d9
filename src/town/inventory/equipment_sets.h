#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/base/scene_component.h"
#include "platform/engine.h"

class Button;
class Image;
class ShineEffect;
class Text;
struct ItemInfo;
struct SetItemEntity;

/// One piece of a set. A tap shows it when it is owned, and offers it otherwise.
class UISlotEquipItem : public Component {
public:
    static void Describe(Schema<UISlotEquipItem>& schema);

    void SetData(uint32_t id);
    void Refresh();

private:
    void Start() override;

    void OnClick();
    void OnBought();

    Ref<Image> ImageGrade;
    Ref<Image> imagItem;
    Ref<Text> textName;
    Ref<SceneObject> objEquip;
    Color InActive;  // the grade frame of a piece that is not owned
    Color InActiveItem;
    Color ActiveItem;
    Ref<Button> btnItem;
    uint32_t m_id = 0;
    std::shared_ptr<ItemInfo> m_itemInfo;  // null while it is not owned
};

/// A set's effect, lit while the whole set is worn.
class UISlotSetEffect : public Component {
public:
    static void Describe(Schema<UISlotSetEffect>& schema);

    /// `id` is a status-shop row.
    void SetData(uint32_t id);
    void Refresh();

private:
    void Start() override;

    Ref<ShineEffect> UIShiny;
    Ref<Image> imageIcon;
    Ref<Image> imageBack;
    Color Active;
    Color InActive;
    Ref<Button> btnItemDetail;
    uint32_t m_ID = 0;
    bool IsActive = false;
};

/// A set: its name, four pieces and effect.
class UISetItemSlot : public Component {
public:
    static void Describe(Schema<UISetItemSlot>& schema);

    void SetData(const SetItemEntity& row);
    void Refresh();

private:
    Ref<Text> textTitle;
    std::array<Ref<UISlotEquipItem>, 4> items;
    Ref<::UISlotSetEffect> UISlotSetEffect;
};

/// The inventory's list of all sets.
class UILobbyInventoryEquipItem : public SceneComponent {
public:
    static void Describe(Schema<UILobbyInventoryEquipItem>& schema);

    void InIt();
    void Refresh();

private:
    Ref<UISetItemSlot> itemSlot;  // the original of the entries
    Ref<Transform> TrGrid;
    std::vector<Ref<UISetItemSlot>> listSlot;
};

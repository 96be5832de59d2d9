/*
 * Declares the collection popup and its slot, which borrows a table row from `SetData` until
 * `Clear`.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/popup/base_popup.h"

class Image;
class SubtracGoods;
class Text;
struct ItemlibraryEntity;
struct Sprite;

/// Three pieces of equipment whose owner may claim a reward once.
class UISlotLibray : public Component {
public:
    struct IconParma {
        static void Describe(Schema<IconParma>& schema);

        void UpdateIcon(bool IsActive) const;

        Ref<Image> Icon;
        Ref<Text> name;
        // Used when the scene data gives no colour, as the field is optional in the schema.
        Color InActive{0.25f, 0.25f, 0.3f, 1.0f};
        Color Active;
    };

    static void Describe(Schema<UISlotLibray>& schema);

    static std::string Localize(std::string_view key);

    // Keeps the address of `data`, not a copy, so the row must outlive its use by the slot.
    void SetData(const ItemlibraryEntity& data);
    void Clear() { m_data = nullptr; }

private:
    void Start() override;

    void Claim();

    // Matched by index with the row's `EquipSlots()`, which must therefore supply at least three
    // ids.
    std::array<IconParma, 3> iconParm;
    Ref<Text> Desc;
    Ref<Button> btnReward;
    Ref<SceneObject> objEmpty;    // while a piece is missing
    Ref<SceneObject> objSuccess;  // once claimed
    Ref<Image> imageReward;
    Ref<Text> textRewardValue;
    Ref<SubtracGoods> subtracGoods;
    std::array<Asset<Sprite>, 2> rewardType;  // by `eReward`
    // Null before the first `SetData` and after `Clear`; `Claim` needs it set.
    const ItemlibraryEntity* m_data = nullptr;
};

/// The collection.
class UIPanelPopupLibrary : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupLibrary>& schema);

    void SetData();
    void Close() override;

private:
    Ref<UISlotLibray> SlotLibry;
    Ref<Transform> TrGrid;
    std::vector<Ref<UISlotLibray>> m_listItemSlot;
};

#pragma once

#include <vector>

#include "foundation/base/scene_component.h"
#include "platform/engine.h"

class Button;
class Image;
class Text;
struct AishaBuffEntity;
struct Sprite;

/// A buff in the list. A tap shows it when it is owned, and offers it otherwise.
class UISlotEquipAishaBuff : public SceneComponent {
public:
    static void Describe(Schema<UISlotEquipAishaBuff>& schema);

    /// Hides the entry unless the buff fits that slot.
    void SetData(const AishaBuffEntity& row, int slotIndex, int remainCost);
    void SetData(uint32_t id, int slotIndex, int remainCost);
    void Refresh(int remainCost);
    void OnClcickBuy();
    // These two pass on the entry's own buff.
    void OnEquip(uint32_t /*id*/) { eventEquip(m_id); }
    void OnUnEquip(uint32_t /*id*/) { eventUnEquip(m_id); }

    Callback<uint32_t> eventEquip;
    Callback<uint32_t> eventUnEquip;

private:
    void Start() override;

    void OnBought();

    Ref<Image> imageFrame;
    Ref<Image> imagBack;
    Ref<Image> Icon;
    Ref<Text> textName;
    Ref<Text> cost;
    Asset<Sprite> sprEquip;
    Asset<Sprite> sprUnEquip;
    Ref<Button> btnItem;
    Color InActive;  // while it is not owned
    int m_slotIndex = 0;
    int m_remainCost = 0;
    uint32_t m_id = 0;
    bool m_isOwn = false;
};

/// The buffs that fit the selected slot of the loadout.
class UILobbyInventoryEquipBuff : public Component {
public:
    static void Describe(Schema<UILobbyInventoryEquipBuff>& schema);

    void InIt(int remainCost, int slotIndex);
    void Refresh(int remainCost);
    /// Hides every entry.
    void Clear();
    void OnEquip(uint32_t id) { eventEquip(id); }
    void OnUnEquip(uint32_t id) { eventUnEquip(id); }

    Callback<uint32_t> eventEquip;
    Callback<uint32_t> eventUnEquip;

private:
    Ref<UISlotEquipAishaBuff> itemSlot;  // the original of the entries
    Ref<Transform> TrGrid;
    std::vector<Ref<UISlotEquipAishaBuff>> listSlot;
};

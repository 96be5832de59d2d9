#pragma once

#include "platform/engine.h"

class Button;
class Image;
class UISlotEnchantStar;
struct AishaBuffEntity;
struct Sprite;

/// One slot of the companion's loadout.
class UISlotInvenAishaEquip : public Component {
public:
    static void Describe(Schema<UISlotInvenAishaEquip>& schema);

    int index() const { return m_index; }
    int getUseCost() const { return m_cost; }
    bool IsEmpty() const { return m_equipid == 0; }

    /// Shows a buff, and leaves the account as it is.
    void SetData(uint32_t id);
    void SetData(const AishaBuffEntity& row);
    void DrawStars();
    /// Equips a buff in place of the one held.
    void EquipChange(uint32_t id);
    /// Takes the buff off, if this slot holds it.
    void UnEquip(uint32_t id);
    /// Tells the slot which one is selected.
    void TapInit(int selected);
    /// Forgets the buff, and still shows it.
    void Clear();
    void ShowEmpty();
    void OnClickFunction();

    /// With the slot's index and cost.
    Callback<int, int> eventClick;

private:
    void Start() override;

    Ref<Image> imageBtn;
    Ref<Image> icon;
    Ref<UISlotEnchantStar> enchant;
    Ref<Button> btnSlot;
    Asset<Sprite> sprDefault;
    Color colorinActive;  // while it is selected
    Color colorActive;    // while it is not
    int m_index = 0;
    Sequence sequence;
    uint32_t m_equipid = 0;
    int m_cost = 0;
    bool isTap = false;
};

/*
 * Declares the wardrobe popup and its entries, which copy what they need from a skin row and
 * report back through a callback. SetData has to fill an entry before Refresh or Equip can work on
 * it.
 */
#pragma once

#include <string>
#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "battle_ui/popup/ui_slot_bases.h"
#include "foundation/common/enums.h"

struct SkinEntity;

/// A skin in the wardrobe: not owned, owned, or worn.
class UISlotSkin : public UIScrollerSlotBase {
public:
    static void Describe(Schema<UISlotSkin>& schema);

    void SetData(const SkinEntity& parma);
    void Refresh();
    void Clear();
    void LoadImages(std::string path);

    /// After equipping.
    Callback<> eventCallback;

private:
    void Start() override;

    void Equip();

    Ref<Button> btnEquip;
    Ref<SceneObject> objEquip;
    Ref<SceneObject> objEmpty;  // not owned
    int m_EquipSkinID = 0;      // the skin number
    // The row's ID, which ownership is checked against; it goes to the account together with the
    // skin number.
    uint32_t m_SkinTableID = 0;
    // Passed on only when the skin is not Aisha's.
    int m_ActiveSkillID = 1;
    eSkin m_eSkinType{};
};

/// A hero's wardrobe.
class UIPanelPopupSkin : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSkin>& schema);

    void SetData(eSkin type);
    void Close() override;

private:
    void RefreshEntries();

    Ref<UISlotSkin> slotActive;
    Ref<Transform> grid;
    // Kept after closing, with the entries hidden and their pictures released.
    std::vector<Ref<UISlotSkin>> m_listUISlotSkill;
};

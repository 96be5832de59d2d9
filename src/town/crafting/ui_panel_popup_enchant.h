#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"

class Button;
class UISlotUpGrade;

/// Lists the stat-ups on one tab and the craftable materials on another.
class UIPanelPopupEnchant : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupEnchant>& schema);

    /// Shows the stat-ups.
    void SetData();
    void TapMake();
    void Refresh() override;
    void Close() override;

private:
    void Start() override;

    void BeginTab(bool crafting);
    void ClearEntries();

    Ref<UISlotUpGrade> SlotUpGrade;  // the original of the entries
    Ref<Button> btnTapEnchant;
    Ref<Button> btnTapMake;
    Ref<Transform> TrGrid;
    std::vector<Ref<UISlotUpGrade>> m_listItemSlot;
};

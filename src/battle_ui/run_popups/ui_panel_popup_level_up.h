#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"
#include "foundation/common/common_define.h"

class Button;
class Text;

/// One of the fighter's base stats, with the cost of raising it.
class UISlotStatUp : public Component {
public:
    static void Describe(Schema<UISlotStatUp>& schema);

    void SetData(int bonusPoint);

    Callback<int> eventStat;     // with the stat
    Callback<int, int> eventUp;  // with the stat and the cost

private:
    void Start() override;

    Ref<Button> BtnStat;
    Ref<Button> BtnUp;
    Ref<Text> curValue;
    Ref<Text> AddValue;
    std::vector<Color> colors;
    CommonDefine::Stat eStat = CommonDefine::Stat::STR;
    int iUseValue = 2;
    int m_BonustPoint = 0;
};

/// Spends stat points on the fighter's base stats.
class UIPanelPopupLevelUp : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupLevelUp>& schema);

    void SetData();
    void OnClickUp(int index, int useValue);
    void OnClickStat(int index);

private:
    void Start() override;

    void Draw(int describedStat);
    void Undo();

    std::vector<Ref<UISlotStatUp>> slotStatUp;
    Ref<Text> Title;
    Ref<Text> Desc;
    Ref<Text> addBouns;
    Ref<Button> btnReload;
    // As they were when the popup was filled.
    int m_Str = 0;
    int m_Dex = 0;
    int m_Int = 0;
    int m_Con = 0;
    int m_BonsPoint = 0;
};

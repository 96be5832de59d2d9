#pragma once

#include <vector>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;
class UISlotBuffIcon;

/// A panel of buff icons that shows only what its template holds.
class UIPanelPopupSelectBuff : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSelectBuff>& schema);

    void SetData() {}

private:
    std::vector<Ref<UISlotBuffIcon>> slotBuff;
};

/// A panel of skills that shows only what its template holds.
class UIPanelPopupSkillTree : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupSkillTree>& schema) {
        schema.Inherit<BasePopup>();
        schema.NeverPlaced("its SetData does nothing, and nothing opens it");
    }
    void SetData() {}
};

class UISlotSkillTree : public Component {
public:
    static void Describe(Schema<UISlotSkillTree>& schema);

    void SetData() {}

private:
    Ref<Image> Icon;
    Ref<Text> textSkill;
};

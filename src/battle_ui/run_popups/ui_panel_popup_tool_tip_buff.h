/*
 * Declares a tooltip panel and the slot it fills, which holds the widgets while the panel does the
 * lookup.
 */
#pragma once

#include <cstdint>

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;
struct AishaBuffEntity;

class UISlotTooltipSoulBuff : public Component {
public:
    static void Describe(Schema<UISlotTooltipSoulBuff>& schema);

    void SetData(const AishaBuffEntity& buff);

private:
    Ref<Image> imagePassive;
    Ref<Text> desc;
    Ref<Text> title;
};

/// Explains one of the companion's buffs on the HUD.
class UIPanelPopupToolTipBuff : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupToolTipBuff>& schema);
    void Validate() const override;

    // May be called again with another id; the single slot is then overwritten.
    void SetData(uint32_t id);

private:
    Ref<UISlotTooltipSoulBuff> slotSoulBuff;
};

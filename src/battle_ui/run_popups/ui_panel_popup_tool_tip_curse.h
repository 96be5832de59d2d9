#pragma once

#include <cstdint>

#include "battle_ui/popup/base_popup.h"
#include "foundation/account/account_data.h"

class Image;
class Text;

/// Explains one of the HUD's curse icons.
class UIPanelPopupToolTipCurse : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupToolTipCurse>& schema);
    void Validate() const override;

    /// An index past the last active curse changes nothing.
    void SetData(int index, const Dictionary<uint32_t, CurseActiveData>& dicCurse);

private:
    Ref<Image> ImageCurse;
    Ref<Text> Desc;
    Ref<Text> Title;
};

/*
 * Keeps the bubble sequence as a member, so that what Start has built can be replayed for as long
 * as the popup exists.
 */
#pragma once

#include <string>

#include "battle_ui/popup/base_popup.h"

class Button;
class Text;
class UIFillAmount;

/// Offers the fighter his health back between two floors, for an advertisement.
class UIPanelPopupHP : public BasePopup {
public:
    static void Describe(Schema<UIPanelPopupHP>& schema);

    void SetData();

private:
    void Start() override;
    // Replays the bubbles whenever the popup is enabled again.
    void OnEnable() override { mySequence.Restart(); }

    void HideBubbles();
    void DrawHp();
    void WatchAd();

    Ref<Button> btnAD;
    Ref<UIFillAmount> HpFill;
    Ref<Text> textHp;
    Ref<Transform> objAproMessage;
    Ref<Transform> objAishaMessage;
    Sequence mySequence;
    std::string strSound;
};

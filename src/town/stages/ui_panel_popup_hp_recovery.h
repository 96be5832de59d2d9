#pragma once

#include "battle_ui/popup/base_popup.h"

class Image;
class Text;

/// Offers full HP before a wave run, for an advertisement or for diamonds.
class UIPanelPopupHpRecovery : public BasePopup {
public:
    static constexpr int buyDiaCount = 3;

    static void Describe(Schema<UIPanelPopupHpRecovery>& schema);

    void SetData();

    /// Starts the run.
    Callback<> eventBattle;

private:
    void Start() override;
    void Update() override;

    void RefillByAd();
    void RefillByDiamonds();

    Ref<Button> btnAd;
    Ref<Button> btnStart;
    Ref<Button> btnCristal;
    Ref<Text> textBuyCristal;
    Ref<Image> imagHpFill;
    Ref<Text> textHp;
};

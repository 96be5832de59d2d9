/*
 * Shows the fighter's health and refills it after an advertisement, while two message bubbles grow
 * one after the other. Start builds the bubble sequence once for later replays, and SetData resets
 * the bubbles, the button and the health display.
 */
#include "battle_ui/run_popups/ui_panel_popup_hp.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/device/ads_manager.h"
#include "foundation/profile/user_data.h"
#include "platform/services/services.h"

namespace {
constexpr float kBubbleSeconds = 0.2f;
constexpr float kAnswerDelaySeconds = 0.5f;
}  // namespace

void UIPanelPopupHP::Describe(Schema<UIPanelPopupHP>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("btnAD", &UIPanelPopupHP::btnAD);
    schema.Required("HpFill", &UIPanelPopupHP::HpFill);
    schema.Required("textHp", &UIPanelPopupHP::textHp);
    schema.Required("objAproMessage", &UIPanelPopupHP::objAproMessage);
    schema.Required("objAishaMessage", &UIPanelPopupHP::objAishaMessage);
    schema.Optional("strSound", &UIPanelPopupHP::strSound);
}

void UIPanelPopupHP::Start() {
    PlayUiSound("Message");
    BasePopup::Start();
    btnAD->onClick.Subscribe(Bind(this, &UIPanelPopupHP::WatchAd));
    // The sequence lasts 0.9 seconds: 0.2 for the first bubble, a pause of 0.5, and 0.2 for the
    // answer.
    mySequence = tween::MakeSequence(this)
                     .Append(tween::Scale(objAishaMessage, 1.0f, kBubbleSeconds).SetEase(Ease::Linear))
                     .AppendInterval(kAnswerDelaySeconds)
                     .Append(tween::Scale(objAproMessage, 1.0f, kBubbleSeconds).SetEase(Ease::Linear));
    // Both bubbles have to start from zero, or growing to 1 would not be visible. KeepAlive
    // retains the finished sequence so that it can be restarted.
    mySequence.InRealTime().KeepAlive().OnStart(Bind(this, &UIPanelPopupHP::HideBubbles));
}

void UIPanelPopupHP::SetData() {
    HideBubbles();
    Show(btnAD, true);
    DrawHp();
}

void UIPanelPopupHP::HideBubbles() {
    objAproMessage->localScale(Vector3(0.0f));
    objAishaMessage->localScale(Vector3(0.0f));
}

void UIPanelPopupHP::DrawHp() {
    // The casts drop fractions, so 57.9 of 120 reads "57/120", while the bar uses the uncut ratio.
    textHp->text(fmt::format("{}/{}", static_cast<int>(UserData::HP()), static_cast<int>(UserData::MaxHp())));
    HpFill->SetFillAmount(UserData::HP() / UserData::MaxHp());
}

void UIPanelPopupHP::WatchAd() {
    // Hidden at once so that a second click cannot ask for another advertisement; SetData brings
    // it back.
    Show(btnAD, false);
    services::analytics().LogEvent("Dungeon_HpRecovery_AD");
    AdsManager::Instance()->eventCallback = Bind(this, [this] {
        UserData::HP(UserData::MaxHp());
        DrawHp();
        Close();
    });
    AdsManager::Instance()->AdsShow();
}

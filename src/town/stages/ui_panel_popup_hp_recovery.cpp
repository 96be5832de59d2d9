/*
 * Shows the player's HP and refills it to the maximum, through an advertisement or for diamonds.
 * Both ways end in `Refill`, which writes only to `UserData`; the display follows because `Update`
 * reads the values again. `SetData` calls `Update` too, so the bar and text are right as soon as
 * it returns.
 */
#include "town/stages/ui_panel_popup_hp_recovery.h"

#include "foundation/device/ads_manager.h"
#include "platform/services/services.h"
#include "town/common/town_ui.h"

using namespace town;

namespace {

bool IsHurt() {
    return UserData::HP() < UserData::MaxHp();
}

void Refill() {
    UserData::HP(UserData::MaxHp());
}

}  // namespace

void UIPanelPopupHpRecovery::Describe(Schema<UIPanelPopupHpRecovery>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("btnAd", &UIPanelPopupHpRecovery::btnAd);
    schema.Required("btnStart", &UIPanelPopupHpRecovery::btnStart);
    schema.Required("btnCristal", &UIPanelPopupHpRecovery::btnCristal);
    schema.Required("textBuyCristal", &UIPanelPopupHpRecovery::textBuyCristal);
    schema.Required("imagHpFill", &UIPanelPopupHpRecovery::imagHpFill);
    schema.Required("textHp", &UIPanelPopupHpRecovery::textHp);
}

void UIPanelPopupHpRecovery::Start() {
    BasePopup::Start();
    btnAd->onClick.Subscribe(Bind(this, &UIPanelPopupHpRecovery::RefillByAd));
    btnCristal->onClick.Subscribe(Bind(this, &UIPanelPopupHpRecovery::RefillByDiamonds));
    // The lambda looks up `eventBattle` at the tap, so the opener may assign it after this
    // subscription.
    btnStart->onClick.Subscribe(Bind(this, [this] { eventBattle(); }));
}

void UIPanelPopupHpRecovery::SetData() {
    textBuyCristal->text(Times(buyDiaCount));
    Update();
}

void UIPanelPopupHpRecovery::Update() {
    imagHpFill->fillAmount(Share(UserData::HP(), UserData::MaxHp()));
    textHp->text(OutOf(static_cast<int>(UserData::HP()), static_cast<int>(UserData::MaxHp())));
}

void UIPanelPopupHpRecovery::RefillByAd() {
    services::analytics().LogEvent("HpRecovery_AD");
    if (!IsHurt()) return;
    // Set before the advertisement starts, so that it is in place when the result arrives.
    // `Refill` uses nothing of the popup and does not need it to be still there.
    AdsManager::Instance()->eventCallback = Unowned(&Refill);
    AdsManager::Instance()->AdsShow();
}

void UIPanelPopupHpRecovery::RefillByDiamonds() {
    // The order matters: at full HP the first test fails and `PayDiamonds` is never reached, so
    // nothing is charged.
    if (!Allow(IsHurt()) || !PayDiamonds(buyDiaCount)) return;
    services::analytics().LogEvent("HpRecovery_Casha");
    PlayUiSound(strCashBuy);
    Refill();
}

/*
 * Shows the hero's health, stamina, afflictions and burst sign from UserData; Init draws them all
 * once and prepares the endless shake.
 */
#include "battle_ui/hud/ui_player_hp.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/account/account_data.h"
#include "foundation/profile/user_data.h"

void UIPlayerHP::Describe(Schema<UIPlayerHP>& schema) {
    schema.Required("burst", &UIPlayerHP::burst);
    schema.Required("HpFill", &UIPlayerHP::HpFill);
    schema.Required("StaminaFill", &UIPlayerHP::StaminaFill);
    schema.Required("DebuffImage", &UIPlayerHP::DebuffImage);
}

void UIPlayerHP::Init() {
    UpdateHp();
    UpdateStamina();
    UpdateDebuff();
    // A second Init would otherwise leave the old endless shake running beside the new one.
    mySequence.Kill();
    const Tween shake = tween::ShakeScale(burst->transform(), 1.0f, {.strength = Vector3(0.2f), .vibrato = 8});
    mySequence = tween::MakeSequence(this).Append(shake).SetLoops(-1).KeepAlive();
}

void UIPlayerHP::UpdateHp() {
    // A share from 0 to 1: 50 of 200 HP fills 0.25.
    HpFill->SetFillAmount(UserData::HP() / UserData::MaxHp());
}

void UIPlayerHP::UpdateStamina() {
    // Here m_maxStamina is a factor, not a divisor like MaxHp.
    StaminaFill->SetFillAmount(UserData::Stamina() * m_maxStamina);
}

void UIPlayerHP::UpdateDebuff() {
    const AccountData& account = UserData::User();
    // The order must match that of DebuffImage.
    const bool afflicted[] = {account.Poison > 0, account.Bleeding > 0, account.HoldEvade > 0, account.AttackDown > 0};
    for (size_t i = 0; i < DebuffImage.size(); ++i) DebuffImage[i]->SetActive(afflicted[i]);
}

void UIPlayerHP::BurstActive(bool isActive) {
    // Restarts only from hidden, so repeated calls do not interrupt a visible shake.
    if (!burst->object()->activeSelf()) mySequence.Restart();
    Show(burst, isActive);
}

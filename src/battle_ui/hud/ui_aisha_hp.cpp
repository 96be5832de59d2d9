/*
 * Lowers the gauge by a curse value and, when it is empty, calls back and sets the flag that makes
 * later values count for nothing.
 */
#include "battle_ui/hud/ui_aisha_hp.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "foundation/common/utility.h"
#include "foundation/profile/user_data.h"

void UIAishaHP::Describe(Schema<UIAishaHP>& schema) {
    schema.Required("HpFill", &UIAishaHP::HpFill);
}

void UIAishaHP::AddCurseValue(float value, Callback<> callback) {
    if (UserData::IsRecoveryAishaHp()) return;
    const int percent =
        UserData::GetItemSkillPassive(eItemPassive::CURSE_DOWN) + UserData::GetPassive(ePassive::CurseDown);
    // The two percentages are added before they are applied: with 15 and 5, a value of 10 takes 8.
    UserData::HpAisha(UserData::HpAisha() - value * (1.0f - static_cast<float>(percent) * 0.01f));
    UpdateHp();
    if (UserData::HpAisha() > 0.0f) return;
    Utility::SafeInvoke(callback);
    UserData::IsRecoveryAishaHp(true);
}

void UIAishaHP::UpdateHp() {
    HpFill->SetFillAmount(UserData::HpAisha() / UserData::MaxHpAisha());
}

/*
 * Lists the permanent upgrades and sells them for diamonds. The popup gives each table row to a
 * pooled slot, which copies what it needs and draws its progress from `UserData`. A purchase
 * changes the stored value and then redraws the slot from it, so the display follows the account.
 */
#include "town/progress/ui_panel_popup_passive.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "town/common/town_ui.h"
#include "town/rewards/subtrac_goods.h"

using namespace town;

namespace {

constexpr int kWeaponBaseValue = 5;
constexpr int kPercentPerPoint = 10;

// Gives the number placed in the description. The three weapon kinds add the base, so a stored 2
// reads as 7, and the cast cuts any fraction off the shield time.
int DescribedValue(ePassive kind) {
    switch (kind) {
        case ePassive::GrateSwordUp:
        case ePassive::SwordUp:
        case ePassive::KatanaUp: return UserData::GetPassive(kind) + kWeaponBaseValue;
        case ePassive::ShieldHeal: return static_cast<int>(UserData::RecoveryShieldTime());
        case ePassive::PoisonUP: return UserData::PoisonReg();
        case ePassive::BleedingUP: return UserData::BleedingReg();
        default: return UserData::GetPassive(kind);
    }
}

}  // namespace

void UISlotPassive::Describe(Schema<UISlotPassive>& schema) {
    schema.Inherit<UIScrollerSlotBase>();
    schema.Required("btnBuff", &UISlotPassive::btnBuff);
    schema.Required("objStock", &UISlotPassive::objStock);
    schema.Required("price", &UISlotPassive::price);
    schema.Required("uifillAmount", &UISlotPassive::uifillAmount);
    schema.Required("textCurLvPer", &UISlotPassive::textCurLvPer);
    schema.Required("subtracGoods", &UISlotPassive::subtracGoods);
    schema.Required("subtracUp", &UISlotPassive::subtracUp);
}

void UISlotPassive::Start() {
    btnBuff->onClick.Subscribe(Bind(this, &UISlotPassive::OnClickFunction));
}

// Copies every field it needs, so the slot does not hold on to the row.
void UISlotPassive::SetData(const PassiveEntity& param) {
    ShowPicture(imageIcon, param.Image);
    SetTitle(param.Name);
    m_Desc = param.Desc;
    m_ePassive = param.Type;
    m_addValue = param.Value;
    m_price = param.Price;
    // Counted in units of the stored value, not in levels: a step of 2 with a limit of 10 levels
    // gives a cap of 20.
    m_limitLv = param.Value * param.limitLv;
    price->text(std::to_string(m_price));
    DrawProgress();
}

void UISlotPassive::SetDescUpdate() {
    textDesc->text(FormatText(Localized(m_Desc), DescribedValue(m_ePassive)));
}

void UISlotPassive::DrawProgress() {
    SetDescUpdate();
    const int stored = UserData::GetPassive(m_ePassive);
    // Based on the stored value, not on the share of the cap: a stored 3 reads as 30%.
    textCurLvPer->text(fmt::format("{}%", stored * kPercentPerPoint));
    uifillAmount->SetFillAmount(Share(stored, m_limitLv));
    Show(objStock, stored >= m_limitLv);
    Show(btnBuff, stored < m_limitLv);
}

void UISlotPassive::OnClickFunction() {
    // A refused payment ends here, before the sound, the upgrade and the floating texts.
    if (!PayDiamonds(m_price)) return;
    PlayUiSound(BasePopup::strCashBuy);
    UserData::SetPassive(m_ePassive, m_addValue);
    subtracGoods->SetDataSubtrac(m_price, false);
    // Always shows +1, for one step bought, however much `m_addValue` is.
    subtracUp->SetUpGradeText(1);
    // Must follow `SetPassive`, because it reads the stored value again and swaps the button for
    // `objStock` at the cap.
    DrawProgress();
}

void UIPanelPopupPassive::Describe(Schema<UIPanelPopupPassive>& schema) {
    schema.Inherit<BasePopup>();
    schema.Required("slotPassive", &UIPanelPopupPassive::slotPassive);
    schema.Required("TrGrid", &UIPanelPopupPassive::TrGrid);
}

void UIPanelPopupPassive::SetData() {
    // Entries in use go back first, so refilling an open popup reuses them instead of adding a
    // second set.
    ReturnEntries(m_queueInActive, m_queueActive);
    for (const PassiveEntity& row : DataTableHelper::GetListPassive()) {
        TakeEntry(m_queueInActive, m_queueActive, slotPassive, TrGrid)->SetData(row);
    }
}

void UIPanelPopupPassive::Close() {
    BasePopup::Close();
    ReturnEntries(m_queueInActive, m_queueActive);
}

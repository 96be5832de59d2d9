/*
 * Draws a combat value and its bar, and remembers the value so that ActiveAni can tell a change.
 */
#include "town/inventory/ui_stat_up_down.h"

#include "battle_ui/hud/ui_fill_amount.h"
#include "platform/ui/text.h"

void UIStatUpDown::Describe(Schema<UIStatUpDown>& schema) {
    schema.Required("text", &UIStatUpDown::text);
    schema.Required("stattext", &UIStatUpDown::stattext);
    schema.Optional("rectTr", &UIStatUpDown::rectTr);
    schema.Required("objUpArrow", &UIStatUpDown::objUpArrow);
    schema.Required("objDownArrow", &UIStatUpDown::objDownArrow);
    schema.Required("fillAmount", &UIStatUpDown::fillAmount);
}

void UIStatUpDown::SetData(float value, float fill) {
    // Drops the fraction, so 12.7 is stored and drawn as 12. The empty caption selects the other
    // overload.
    SetData(std::trunc(value), "");
    fillAmount->SetFillAmount(fill);
    objUpArrow->SetActive(false);
    objDownArrow->SetActive(false);
}

void UIStatUpDown::SetData(float value, std::string_view /*caption*/) {
    m_curValue = value;
    text->text(fmt::format("{}", value));
}

void UIStatUpDown::ActiveAni(float value, std::string_view caption) {
    // The new value is stored below, so a repeated call with it leaves the caption alone.
    if (value == m_curValue) return;
    m_curValue = value;
    stattext->text(caption);
}

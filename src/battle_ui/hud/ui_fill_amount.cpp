/*
 * Sets the bar's width to its full width times the value, held between 0 and 1: of 200, 0.25 gives
 * 50 and 1.3 gives 200.
 */
#include "battle_ui/hud/ui_fill_amount.h"

#include "platform/ui/image.h"

void UIFillAmount::Describe(Schema<UIFillAmount>& schema) {
    schema.Optional("fillAmount", &UIFillAmount::fillAmount);
    schema.Optional("rectTr", &UIFillAmount::rectTr);
    schema.Optional("m_fMaxValue", &UIFillAmount::m_fMaxValue);
}

void UIFillAmount::SetFillAmount(float value) {
    if (!rectTr) rectTr = rectTransform();
    if (m_fMaxValue == 0.0f) m_fMaxValue = rectTr->size().x;
    rectTr->size({value > 0.0f ? m_fMaxValue * std::min(value, 1.0f) : 0.0f, rectTr->size().y});
}

/*
 * Runs buttons with a cool-down: a press acts on `m_Aisha`, empties the fill image and lets it
 * refill, and a full image makes the button ready again. Each subclass supplies just its `Act`.
 */
#include "battle_ui/hud/aisha_buttons.h"

#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "heroes/aisha/aisha_fsm.h"

void AishaButton::Describe(Schema<AishaButton>& schema) {
    schema.Required("btnActiveSkill", &AishaButton::btnActiveSkill);
    schema.Required("fillAmount", &AishaButton::fillAmount);
    schema.Required("CoolTime", &AishaButton::CoolTime);
}

void AishaButton::Start() {
    btnActiveSkill->onClick.Subscribe(Bind(this, &AishaButton::OnPress));
}

void AishaButton::OnPress() {
    // Tests and sets the flag in one step, so presses during the cool-down end here.
    if (std::exchange(isActive, true)) return;
    fillAmount->fillAmount(0.0f);
    Act(*InGameManager::Instance()->m_Aisha);
    // Linear, so the fill shows the share of time gone: 0.4 after 4 of 10.
    tween::FillAmount(fillAmount, 1.0f, CoolTime).SetEase(Ease::Linear).OnComplete(Bind(this, [this] {
        isActive = false;
    }));
}

void BtnActiveHealAisha::Act(AishaFSM& aisha) {
    aisha.ActiveHell();
}

void BtnActiveSkillAisha::Act(AishaFSM& aisha) {
    aisha.ActiveMagicArrow();
}

/*
 * Counts hits and lets one tween sequence serve as both the pulse of the number and the time limit
 * of the combo. The first hit only switches the object on, and OnEnable counts it; each later hit
 * restarts the sequence. When the sequence runs out, the counter hides and the burst is taken
 * back.
 */
#include "battle_ui/hud/ui_combo_text.h"

#include "battle_ui/popup/ui_helpers.h"
#include "dungeon/run/in_game_manager.h"
#include "foundation/common/utility.h"
#include "heroes/apro/apro_player.h"
#include "platform/ui/graphic.h"

namespace {

constexpr float kRestSize = 80.0f;
constexpr float kPulseSize = 120.0f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kTimerSeconds = 1.5f;
constexpr Vector2 kSpentTimer{0.0f, 15.0f};
constexpr int kHitsPerReward = 10;

}  // namespace

void UIComboText::Describe(Schema<UIComboText>& schema) {
    schema.Required("textCombo", &UIComboText::textCombo);
    schema.Required("FillAmount", &UIComboText::FillAmount);
}

void UIComboText::Start() {
    isStart = true;
    const auto sizeTo = [label = textCombo](float size) {
        return tween::Float(
            label, [label] { return label->fontSize(); }, [label](float value) { label->fontSize(value); }, size,
            kPulseSeconds);
    };
    // Made once and kept alive, because every hit restarts it. Its parts add up to the time
    // allowed between hits: 0.15 + 0.15 + 1.5 = 1.8 seconds.
    mySequence = tween::MakeSequence(this)
                     .Append(sizeTo(kPulseSize))
                     .Append(sizeTo(kRestSize).SetEase(Ease::OutBounce))
                     .Append(tween::SizeDelta(FillAmount->rectTransform(), kSpentTimer, kTimerSeconds))
                     .KeepAlive()
                     .OnStart(Bind(this, [this] { textCombo->fontSize(kRestSize); }))
                     .OnComplete(Bind(this, &UIComboText::EndCombo));
}

void UIComboText::OnEnable() {
    m_isApro = InGameManager::Instance()->m_Player;
    m_count = 1;
    ShowCount();
}

void UIComboText::ShowComboCount(Callback<> callback) {
    if (!_activeSelf()) return SetActive(true);
    // Hits 10, 20, 30 and so on give stamina; index 1 of the weights, 35 in 100, also readies the
    // burst.
    if (++m_count % kHitsPerReward == 0) {
        m_isApro->AddStamina();
        if (Utility::Probability(arryActiveSkill) == 1) Utility::SafeInvoke(callback);
    }
    ShowCount();
}

void UIComboText::ShowCount() {
    textCombo->text(std::to_string(m_count));
    // At the first activation OnEnable comes before Start, when there is no sequence yet.
    if (isStart) mySequence.Restart();
    FillAmount->rectTransform()->sizeDelta(curSiez);
}

void UIComboText::EndCombo() {
    SetActive(false);
    m_isApro->burstSkillLv = 0;
    m_isApro->SetBurstSkill(false);
}

void UIComboText::Veil(bool veiled) {
    // Only the drawing stops. The object stays active, so the time limit runs on and count() keeps
    // its value.
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) graphic->enabled(!veiled);
}

#include "battle_ui/hud/danger_signs.h"

#include <cmath>

#include "battle_ui/hud/battle_system_message.h"
#include "battle_ui/popup/ui_helpers.h"
#include "foundation/profile/user_data.h"
#include "platform/ui/image.h"

namespace {

constexpr float kBeatsPerSecond = 1.2f;      // a calm heart
constexpr float kDireBeatsPerSecond = 2.0f;  // a racing one, near death
constexpr float kLeastAlpha = 0.5f;          // of the red edges between beats, so that they never quite go
constexpr float kMostAlpha = 1.0f;
constexpr float kFadeSeconds = 0.4f;  // for the red edges to go once HP has risen again
constexpr Color kFighterLow{1.0f, 0.22f, 0.2f, 1.0f};
constexpr Color kCompanionLow{0.96f, 0.36f, 0.9f, 1.0f};  // the curse's own colour
constexpr std::string_view kFighterCall = "UI_BATTLE_MESSAGE_APRO_LOW";
constexpr std::string_view kCompanionCall = "UI_BATTLE_MESSAGE_AISHA_LOW";

}  // namespace

bool LowMark::Fell(float share) {
    if (share > m_clear) m_armed = true;
    if (!m_armed || !IsLow(share)) return false;
    m_armed = false;
    return true;
}

void DangerSigns::Describe(Schema<DangerSigns>& schema) {
    schema.Required("vignette", &DangerSigns::vignette);
    schema.Required("fighterBar", &DangerSigns::fighterBar);
    schema.Required("companionBar", &DangerSigns::companionBar);
}

void DangerSigns::LateUpdate() {
    // The bars follow the heroes only while they fight; in a story scene and after a fall the signs rest too.
    const bool fighting = fighterBar->object()->activeInHierarchy();
    const float fighter = UserData::HP() / UserData::MaxHp();
    const bool fighterLow = fighting && m_fighterMark.IsLow(fighter);
    const float companion = UserData::HpAisha() / UserData::MaxHpAisha();
    // Once the gauge has emptied, the curse has come and the run goes on without it.
    const bool companionShown = companionBar->object()->activeInHierarchy() && !UserData::IsRecoveryAishaHp();
    const bool companionLow = companionShown && m_companionMark.IsLow(companion);

    const float rate = fighter <= kDireShare ? kDireBeatsPerSecond : kBeatsPerSecond;
    m_phase = std::fmod(m_phase + Clock::deltaTime() * rate, 1.0f);
    // Sharp at the beat and slow to ebb, as a pulse is.
    const float beat = std::pow(0.5f + 0.5f * std::cos(m_phase * 2.0f * math::kPi), 3.0f);

    if (fighterLow) {
        Show(vignette, true);
        vignette->alpha(kLeastAlpha + (kMostAlpha - kLeastAlpha) * beat);
    } else if (vignette->object()->activeSelf()) {
        vignette->alpha(vignette->alpha() - Clock::deltaTime() / kFadeSeconds);
        if (vignette->alpha() <= 0.0f) Show(vignette, false);
    }
    Beat(fighterBar, m_fighterColor, fighterLow, beat);
    Beat(companionBar, m_companionColor, companionLow, beat);

    const Ref<BattleSystemMessage> feed = BattleSystemMessage::Instance_noneCreate();
    if (!feed) return;
    if (fighting && m_fighterMark.Fell(fighter)) feed->ShowMessageAisha(Localized(kFighterCall));
    if (companionShown && m_companionMark.Fell(companion)) feed->ShowMessageAisha(Localized(kCompanionCall));
}

void DangerSigns::Beat(Ref<Image> bar, std::optional<Color>& ownColor, bool low, float beat) {
    if (!ownColor) ownColor = bar->color();
    if (!low) {
        bar->color(*ownColor);
        return;
    }
    const Color warning = bar == fighterBar ? kFighterLow : kCompanionLow;
    bar->color(math::Lerp(*ownColor, warning, 0.35f + 0.65f * beat));
}

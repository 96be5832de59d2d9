/*
 * Moves an icon along a track in equal steps. Waking puts the icon at the start and measures the
 * track, SetData turns that distance into a step length, and SetMove glides one step. SetData must
 * therefore come after Awake, or the step is zero.
 */
#include "battle_ui/hud/ui_stage_wave.h"

namespace {

constexpr int kLongTrackFrom = 6;
constexpr float kStepSeconds = 1.0f;

}  // namespace

void UIStageWave::Describe(Schema<UIStageWave>& schema) {
    schema.Required("m_aproIcon", &UIStageWave::m_aproIcon);
    schema.Required("m_trStart", &UIStageWave::m_trStart);
    schema.Required("m_trEnd", &UIStageWave::m_trEnd);
}

void UIStageWave::Awake() {
    m_aproIcon->position(m_trStart->position());
    m_distance = glm::distance(m_trStart->position(), m_trEnd->position());
}

void UIStageWave::SetData(int index) {
    m_maxStage = index;
    // An index of 5 gives a quarter of the track per step, 6 gives an eighth: over a distance of
    // 800 that is 200 against 100.
    m_AddForce = m_distance * (index < kLongTrackFrom ? 0.25f : 0.125f);
}

void UIStageWave::SetMove() {
    tween::AnchorPosX(m_aproIcon,
                      std::min(m_aproIcon->anchoredPosition().x + m_AddForce, m_trEnd->anchoredPosition().x),
                      kStepSeconds);
}

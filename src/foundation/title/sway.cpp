/*
 * Swings a graphic's position and opacity around the values that Start recorded; every frame is
 * computed afresh from those values and one running phase, so no error builds up.
 */
#include "foundation/title/sway.h"

#include "platform/core/clock.h"
#include "platform/ui/graphic.h"

void Sway::Describe(Schema<Sway>& schema) {
    schema.Optional("seconds", &Sway::m_seconds);
    schema.Optional("phase", &Sway::m_phase);
    schema.Optional("move", &Sway::m_move);
    schema.Optional("dim", &Sway::m_dim);
    schema.Optional("spin", &Sway::m_spin);
}

void Sway::Validate() const {
    if (!GetComponent<Graphic>()) Reject("there is no Image or Text beside it");
    if (m_seconds <= 0.0f) Reject("seconds must be above 0");
}

void Sway::Start() {
    m_graphic = GetComponent<Graphic>();
    m_home = rectTransform()->anchoredPosition();
    m_color = m_graphic->color();
}

void Sway::Update() {
    m_phase = math::Repeat(m_phase + Clock::realDeltaTime() / m_seconds, 1.0f);
    const float angle = m_phase * 2.0f * math::kPi;
    rectTransform()->anchoredPosition(m_home + m_move * math::Sin(angle));
    if (m_spin) transform()->localEulerAngles({0.0f, 0.0f, -angle * math::kRadToDeg});
    // The factor falls from 1 at phase 0 to 1 - m_dim at phase 0.5: with 0.4 the cosine is -1
    // there, which leaves 0.6 of the recorded opacity.
    m_graphic->color(m_color.WithAlpha(m_color.a * (1.0f - m_dim * (1.0f - math::Cos(angle)) * 0.5f)));
}

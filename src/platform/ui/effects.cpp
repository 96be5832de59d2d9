/*
 * Turns effect components into values for drawing. The played effects share one factor, which
 * `Update` moves from 0 to 1, or back, and which their `Apply` methods translate into fields of
 * `EffectValues`. Where a played effect has nothing to show, its `Apply` returns early and leaves
 * the values as they were.
 */
#include "platform/ui/effects.h"

#include "platform/core/clock.h"

void ColorEffect::Describe(Schema<ColorEffect>& schema) {
    schema.Optional("color", &ColorEffect::m_color);
    schema.Optional("colorFactor", &ColorEffect::m_colorFactor);
    schema.Optional("grey", &ColorEffect::m_grey);
}

void ColorEffect::Apply(EffectValues& values) const {
    if (m_colorFactor > 0.0f) values.fill = m_color.WithAlpha(m_color.a * m_colorFactor);
    // The stronger grey wins, so this never lowers what is already there.
    values.grey = std::max(values.grey, m_grey);
}

void PlayedEffect::Describe(Schema<PlayedEffect>& schema) {
    schema.Optional("effectFactor", &PlayedEffect::m_factor);
    schema.Optional("duration", &PlayedEffect::m_duration);
    schema.Optional("ease", &PlayedEffect::m_ease);
    schema.Optional("loop", &PlayedEffect::m_loop);
    schema.Optional("loopDelay", &PlayedEffect::m_loopDelay);
    schema.Command("Play", &PlayedEffect::Play);
    schema.Command("Stop", &PlayedEffect::Stop);
}

void PlayedEffect::Begin(bool backwards) {
    m_playing = true;
    m_backwards = backwards;
    m_elapsed = 0.0f;
    m_factor = backwards ? 1.0f : 0.0f;
}

void PlayedEffect::OnEnable() {
    if (m_loop) Play();
}

void PlayedEffect::Update() {
    if (!m_playing) return;
    m_elapsed += Clock::realDeltaTime();
    // With a duration of 1 and a delay of 0.5, the factor rests at its end value from 1.0 to 1.5,
    // then the run restarts.
    if (m_loop && m_elapsed >= m_duration + m_loopDelay) m_elapsed = 0.0f;
    const bool done = m_elapsed >= m_duration;
    // A duration of 0 is done at once, so the division never sees it.
    const float progress = done ? 1.0f : Eased(m_ease, m_elapsed / m_duration);
    effectFactor(m_backwards ? 1.0f - progress : progress);
    m_playing = m_loop || !done;
}

void DissolveEffect::Describe(Schema<DissolveEffect>& schema) {
    schema.Inherit<PlayedEffect>();
    schema.Optional("edgeColor", &DissolveEffect::m_edgeColor);
    schema.Optional("reverse", &DissolveEffect::m_reverse);
}

void DissolveEffect::Apply(EffectValues& values) const {
    // Reversed, a factor of 0.3 means 0.7 gone.
    const float gone = m_reverse ? 1.0f - effectFactor() : effectFactor();
    if (gone <= 0.0f) return;
    values.dissolve = gone;
    values.dissolveEdge = m_edgeColor;
}

void ShineEffect::Describe(Schema<ShineEffect>& schema) {
    schema.Inherit<PlayedEffect>();
    schema.Optional("width", &ShineEffect::m_width);
    schema.Optional("brightness", &ShineEffect::m_brightness);
}

void ShineEffect::Apply(EffectValues& values) const {
    // Both ends are without shine, so a finished run leaves no trace on the values.
    if (effectFactor() <= 0.0f || effectFactor() >= 1.0f) return;
    values.shine = effectFactor();
    values.shineWidth = m_width;
    values.shineBrightness = m_brightness;
}

void TransitionEffect::Describe(Schema<TransitionEffect>& schema) {
    schema.Inherit<PlayedEffect>();
    schema.Optional("look", &TransitionEffect::m_look);
    schema.Command("Show", &TransitionEffect::Show);
    schema.Command("Hide", &TransitionEffect::Hide);
}

void TransitionEffect::Apply(EffectValues& values) const {
    if (effectFactor() >= 1.0f) return;
    // At 0 every look hides by opacity alone; between the ends, a factor of 0.25 gives a dissolve
    // or iris of 0.75.
    if (m_look == Look::Fade || effectFactor() <= 0.0f) {
        values.opacity *= effectFactor();
    } else if (m_look == Look::Dissolve) {
        values.dissolve = 1.0f - effectFactor();
        values.dissolveEdge = Color::Clear();
    } else {
        values.iris = 1.0f - effectFactor();
    }
}

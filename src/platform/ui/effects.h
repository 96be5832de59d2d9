#pragma once

#include "platform/core/curve.h"
#include "platform/ui/widget.h"

/// The sum of the effects on one object, for whoever draws it.
struct EffectValues {
    Color fill = Color::Clear();  // opacity is its share
    float grey = 0.0f;
    float dissolve = 0.0f;
    Color dissolveEdge;
    float iris = 0.0f;   // the radius of a hole in the middle; 1 reaches the corners
    float shine = 0.0f;  // where the band is; it is out of sight at 0 and at 1
    float shineWidth = 0.0f;
    float shineBrightness = 0.0f;
    float opacity = 1.0f;

    bool operator==(const EffectValues&) const = default;
};

/// Changes how the graphic of its own object is drawn.
class GraphicEffect : public Widget {
public:
    virtual void Apply(EffectValues& values) const = 0;
};

/// Blends the graphic towards one colour, and drains its own.
class ColorEffect : public GraphicEffect {
public:
    static void Describe(Schema<ColorEffect>& schema);

    float colorFactor() const { return m_colorFactor; }
    void colorFactor(float value) { m_colorFactor = math::Clamp01(value); }
    const Color& color() const { return m_color; }
    void color(const Color& value) { m_color = value; }
    float grey() const { return m_grey; }
    void grey(float value) { m_grey = math::Clamp01(value); }

    void Apply(EffectValues& values) const override;

private:
    Color m_color;
    float m_colorFactor = 0.0f;
    float m_grey = 0.0f;
};

/// An effect whose factor, from 0 to 1, is set by code or played over `duration` seconds of real time.
class PlayedEffect : public GraphicEffect {
public:
    static void Describe(Schema<PlayedEffect>& schema);

    float effectFactor() const { return m_factor; }
    void effectFactor(float value) { m_factor = math::Clamp01(value); }
    float duration() const { return m_duration; }
    /// From 0 up to 1.
    void Play() { Begin(false); }
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

protected:
    void Begin(bool backwards);

private:
    void OnEnable() override;
    void Update() override;

    float m_factor = 0.0f;
    float m_duration = 1.0f;
    Ease m_ease = Ease::Linear;
    bool m_loop = false;  // and play whenever it is enabled
    float m_loopDelay = 1.0f;
    bool m_playing = false;
    bool m_backwards = false;
    float m_elapsed = 0.0f;
};

/// Burns the graphic away as the factor grows; with `reverse` it appears instead.
class DissolveEffect : public PlayedEffect {
public:
    static void Describe(Schema<DissolveEffect>& schema);

    void Apply(EffectValues& values) const override;

private:
    Color m_edgeColor{1.0f, 0.6f, 0.2f};
    bool m_reverse = false;
};

/// Sweeps a slanted band of light across the graphic.
class ShineEffect : public PlayedEffect {
public:
    static void Describe(Schema<ShineEffect>& schema);

    void Apply(EffectValues& values) const override;

private:
    float m_width = 0.25f;  // a share of the way across
    float m_brightness = 0.7f;
};

/// Brings the graphic in: nothing of it shows at factor 0, and all at 1.
class TransitionEffect : public PlayedEffect {
public:
    enum class Look { Fade, Dissolve, Iris };

    static void Describe(Schema<TransitionEffect>& schema);

    // Each starts over from its own beginning.
    void Show() { Begin(false); }
    void Hide() { Begin(true); }

    void Apply(EffectValues& values) const override;

private:
    Look m_look = Look::Fade;
};

#pragma once

#include <optional>

#include "foundation/base/scene_component.h"

class CanvasGroup;
class Image;

/// Whether a share of a gauge has just fallen low: once as it falls below `low`, and not again until it has risen
/// back above `clear`, so that a gauge that wavers about the mark does not say it over and over.
class LowMark {
public:
    constexpr LowMark(float low, float clear) : m_low(low), m_clear(clear) {}

    bool Fell(float share);
    bool IsLow(float share) const { return share > 0.0f && share <= m_low; }

private:
    float m_low;
    float m_clear;
    bool m_armed = true;
};

/// The signs that a hero is in danger, which a player reads from the corner of his eye while he watches the fight:
/// at low HP the screen's edges beat red and the fighter's bar flashes, and the companion calls out once; when the
/// companion's curse gauge runs low her bar flashes and she calls for help once.
class DangerSigns : public SceneComponent {
public:
    static void Describe(Schema<DangerSigns>& schema);

    static constexpr float kLowShare = 0.3f;    // of the maximum HP, or of the curse gauge
    static constexpr float kClearShare = 0.5f;  // above which a fall below the mark is told again
    static constexpr float kDireShare = 0.15f;  // of the maximum HP, below which the beat quickens

private:
    void LateUpdate() override;

    void Beat(Ref<Image> bar, std::optional<Color>& ownColor, bool low, float beat);

    Ref<CanvasGroup> vignette;  // red at the screen's edges; shown only while it does
    Ref<Image> fighterBar;
    Ref<Image> companionBar;
    std::optional<Color> m_fighterColor;  // as the template has them
    std::optional<Color> m_companionColor;
    LowMark m_fighterMark{kLowShare, kClearShare};
    LowMark m_companionMark{kLowShare, kClearShare};
    float m_phase = 0.0f;  // of the beat, in turns
};

/*
 * Shapes progress by a chosen ease. Eased returns the ends exactly, splits the enumerator into a
 * family and a direction by arithmetic, and derives the out and in-out forms by mirroring the
 * ease-in curve of that family. The order of Ease and Family must therefore stay in step.
 */
#include "platform/core/curve.h"

namespace {

// After `Linear`, the eases come in threes (in, out, in-out) in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that join at height 1: the second spans 1 to 2 on the stretched axis, so its ends
// give 0.5 * 0.5 + 0.75 = 1.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto hop = [t](float middle, float height) {
        const float offset = t * kSpan - middle;
        return offset * offset + height;
    };
    if (t < 1.0f / kSpan) return hop(0.0f, 0.0f);
    if (t < 2.0f / kSpan) return hop(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;  // swings back by a tenth
    switch (family) {
        case Family::Sine: return 1.0f - math::Cos(t * math::kPi / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return math::Exp2(10.0f * (t - 1.0f));
        case Family::Circ: return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Elastic: return math::Exp2(10.0f * (t - 1.0f)) * math::Cos((t - 1.0f) * 2.0f * math::kPi / 0.3f);
        case Family::Back: return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
        case Family::Bounce: return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = math::Clamp01(progress);
    // Some curves miss the ends: Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t == 0.0f || t == 1.0f) return t;
    // OutQuad is 5, so index 4 gives family 1 (Quad) and remainder 1 (out).
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1.0f - EaseIn(family, 1.0f - t);
        default: return t < 0.5f ? EaseIn(family, 2.0f * t) / 2.0f : 1.0f - EaseIn(family, 2.0f - 2.0f * t) / 2.0f;
    }
}

/*
 * Offers arithmetic for motion: easing from a start to an end, angle wrapping, speed units,
 * interpolation through given points and curves along a path. Many eases share one helper over the
 * platform's Eased, while others carry their own formula. Most functions depend on their arguments
 * alone, but the colour Liner and HermiteDirectioin also leave results in static fields, which
 * their next call overwrites.
 */
#include "foundation/motion/misc.h"

#include <stdexcept>

#include "platform/core/curve.h"
#include "platform/core/restored_at_reset.h"

namespace {
constexpr float kTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kKmphPerMps = 3.6f;
constexpr float kInOutOvershoot = 2.5949094f;
constexpr float kPunchPeriod = 0.3f;
constexpr float kPunchHalvings = 10.0f;

float EasedBetween(Ease ease, float start, float end, float value) {
    return start + (end - start) * Eased(ease, value);
}
}  // namespace

Color Misc::g_color;
Vector3 Misc::g_vector3;
Vector3 Misc::p0, Misc::p1, Misc::p2, Misc::p3;

// Stands below the fields because statics in one source file are initialised from top to bottom.
static const RestoredAtReset restored(Misc::g_color, Misc::g_vector3, Misc::p0, Misc::p1, Misc::p2, Misc::p3);

float Misc::linear(float start, float end, float value) {
    return math::Lerp(start, end, value);
}

float Misc::easeInQuad(float start, float end, float value) {
    return EasedBetween(Ease::InQuad, start, end, value);
}

float Misc::easeOutQuad(float start, float end, float value) {
    return EasedBetween(Ease::OutQuad, start, end, value);
}

float Misc::easeInOutQuad(float start, float end, float value) {
    return EasedBetween(Ease::InOutQuad, start, end, value);
}

float Misc::easeInBack(float start, float end, float value) {
    return EasedBetween(Ease::InBack, start, end, value);
}

float Misc::easeOutBack(float start, float end, float value) {
    return EasedBetween(Ease::OutBack, start, end, value);
}

float Misc::easeInOutBack(float start, float end, float value) {
    // It swings further than the two halves above, to make up for having half the time for each.
    const auto half = [](float w) { return w * w * ((kInOutOvershoot + 1.0f) * w - kInOutOvershoot) * 0.5f; };
    // The second half is the first one mirrored, and they meet at 0.5. From 0 to 100, a value of
    // 0.25 gives about -10 and 0.75 about 110.
    return start + (end - start) * (value < 0.5f ? half(2.0f * value) : 1.0f - half(2.0f - 2.0f * value));
}

float Misc::easeInBounce(float start, float end, float value) {
    return EasedBetween(Ease::InBounce, start, end, value);
}

float Misc::easeOutBounce(float start, float end, float value) {
    return EasedBetween(Ease::OutBounce, start, end, value);
}

float Misc::easeInOutBounce(float start, float end, float value) {
    return EasedBetween(Ease::InOutBounce, start, end, value);
}

float Misc::spring(float start, float end, float value) {
    const float c = math::Clamp01(value);
    // The swing is zero at both ends, so the curve starts at start and settles on end. On the way
    // it overshoots: from 0 to 100, a value of 0.5 gives about 105.
    const float swing = math::Sin(c * math::kPi * (0.2f + 2.5f * c * c * c)) * math::Pow(1.0f - c, 2.2f);
    return start + (end - start) * (swing + c) * (1.0f + 1.2f * (1.0f - c));
}

// Takes the shorter way round for angles up to 540 apart. From 350 to 10 the turn of -340 becomes
// 20, so halfway is 360; the result is not wrapped.
float Misc::clerp(float start, float end, float value) {
    float turn = end - start;
    if (turn < -kHalfTurn) {
        turn += kTurn;
    } else if (turn > kHalfTurn) {
        turn -= kTurn;
    }
    return start + turn * value;
}

float Misc::punch(float amplitude, float value) {
    // The sine is not zero at 1, so without this a small offset would remain when the punch ends.
    if (value == 0.0f || value == 1.0f) return 0.0f;
    return amplitude * math::Exp2(-kPunchHalvings * value) * math::Sin(value * 2.0f * math::kPi / kPunchPeriod);
}

float Misc::Shake(float t, float freq, bool loop) {
    // Without loop, the swing halves with each unit of t.
    return math::Sin(t * freq) * (loop ? 1.0f : math::Exp2(-t));
}

float Misc::getAngle(float angle) {
    // Whole turns come off only above 180: 190 becomes -170 and 540 becomes 180, while -200 is
    // returned as it is.
    return angle > kHalfTurn ? angle - kTurn * std::ceil((angle - kHalfTurn) / kTurn) : angle;
}

float Misc::getAngle360(float angle) {
    const float wrapped = math::Repeat(angle, kTurn);
    // A positive multiple of a full turn gives 360 rather than 0; zero itself stays 0.
    return wrapped == 0.0f && angle > 0.0f ? kTurn : wrapped;
}

float Misc::MPStoKMPH(float f) {
    return f * kKmphPerMps;
}

float Misc::KMPHtoMPS(float f) {
    return f / kKmphPerMps;
}

float Misc::Liner(float x0, float x1, float x, float y0, float y1) {
    // Testing the upper end first also keeps the division below from meeting x0 equal to x1.
    if (x >= x1) return y1;
    if (x < x0) return y0;
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

float Misc::Liner(float x0, float x1, float x2, float x, float y0, float y1, float y2) {
    if (x > x2) return y2;
    if (x < x0) return y0;
    // This is a parabola through the three points, not two straight lines, so the x values must
    // differ. Through (0,0), (1,1) and (2,4) the slope and the bend are both 1, and x = 1.5 gives
    // 2.25.
    const float firstSlope = (y1 - y0) / (x1 - x0);
    const float bend = ((y2 - y1) / (x2 - x1) - firstSlope) / (x2 - x0);
    return y0 + (x - x0) * (firstSlope + (x - x1) * bend);
}

Color Misc::Liner(float x0, float x1, float x2, float x, const Color& y0, const Color& y1, const Color& y2) {
    const auto channel = [&](float Color::*of) { return Liner(x0, x1, x2, x, y0.*of, y1.*of, y2.*of); };
    return g_color = {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

Vector3 Misc::HermiteCurves(const Vector3& from, const Vector3& to, const Vector3& m0, const Vector3& m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights give exactly `from` at t = 0 and `to` at t = 1; m0 and m1 are the tangents
    // there.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * from + (t3 - 2.0f * t2 + t) * m0 + (3.0f * t2 - 2.0f * t3) * to +
           (t3 - t2) * m1;
}

Misc::Stretch::Stretch(std::span<const Vector3> path, float share) {
    // Must come first, since the unsigned subtraction below would wrap for a shorter path.
    if (path.size() < 2) throw std::invalid_argument("a path needs two points");
    const size_t last = path.size() - 2;
    const float along = math::Clamp01(share) * static_cast<float>(last + 1);
    // The cap keeps a share of 1 on the last stretch. With four points, 0.5 gives along 1.5, so i
    // = 1 and t = 0.5; a share of 1 gives i = 2 and t = 1.
    const size_t i = std::min(static_cast<size_t>(along), last);
    from = path[i];
    to = path[i + 1];
    // An inner point takes half the span between its neighbours, so adjoining stretches share a
    // tangent; an end point has one neighbour and uses the stretch itself.
    fromTangent = i == 0 ? to - from : (to - path[i - 1]) * 0.5f;
    toTangent = i == last ? to - from : (path[i + 2] - from) * 0.5f;
    t = along - static_cast<float>(i);
}

Vector3 Misc::HermiteDirectioin(std::span<const Vector3> path, float t) {
    const Stretch stretch(path, t);
    p0 = stretch.from;
    p1 = stretch.to;
    p2 = stretch.fromTangent;
    p3 = stretch.toTangent;
    // Blends the two end tangents instead of differentiating the curve, and the result is not
    // normalised.
    return math::Lerp(p2, p3, stretch.t);
}

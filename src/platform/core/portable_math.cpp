#include <limits>

#include "platform/core/math.h"

namespace math {
namespace {

// pi/2 in two parts, the first with its low bits zero, so that k * kHalfPiHigh is exact for the k of any angle that
// a game meets.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kPiDouble = 3.14159265358979311600e+00;
constexpr double kLn2 = 6.93147180559945286227e-01;

/// Rounds to the nearest whole number, halves away from zero, exactly.
double Nearest(double x) {
    return x < 0.0 ? -std::floor(0.5 - x) : std::floor(x + 0.5);
}

/// Of |r| <= pi/4, by their series, nested: r (1 - r^2/(2*3) (1 - r^2/(4*5) (...))). The terms left out are below
/// 1e-16.
double SinSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0;
    for (int n = 15; n >= 3; n -= 2) sum = 1.0 - r2 * sum / (n * (n - 1));
    return r * sum;
}

double CosSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0;
    for (int n = 16; n >= 2; n -= 2) sum = 1.0 - r2 * sum / (n * (n - 1));
    return sum;
}

/// The sine (cosine, with `quarter` 1) of x, through x's nearest multiple of pi/2.
double SinOrCos(double x, int quarter) {
    const double k = Nearest(x * kTwoOverPi);
    const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    // k modulo 4, exactly also where k is too large for an integer.
    const int turn = static_cast<int>(k - 4.0 * std::floor(k * 0.25)) + quarter;
    switch (turn & 3) {
        case 0: return SinSeries(r);
        case 1: return CosSeries(r);
        case 2: return -SinSeries(r);
        default: return -CosSeries(r);
    }
}

/// Of |u| <= tan(pi/8): two halvings of the angle bring it below 0.1, where 10 terms of the series suffice.
double AtanSmall(double u) {
    for (int i = 0; i < 2; ++i) u = u / (1.0 + std::sqrt(1.0 + u * u));
    const double u2 = u * u;
    double sum = 0.0;
    for (int n = 19; n >= 1; n -= 2) sum = 1.0 / n - u2 * sum;
    return 4.0 * u * sum;
}

/// Of t >= 0.
double Atan(double t) {
    constexpr double kTanEighth = 0.41421356237309503;  // tan(pi/8)
    if (t > 1.0) return kPiDouble / 2 - Atan(1.0 / t);
    if (t > kTanEighth) return kPiDouble / 4 + AtanSmall((t - 1.0) / (t + 1.0));
    return AtanSmall(t);
}

/// 2^x, of a finite x.
double Exp2Double(double x) {
    if (x > 1100.0) return std::numeric_limits<double>::infinity();
    if (x < -1100.0) return 0.0;
    const double k = Nearest(x);
    const double z = (x - k) * kLn2;  // |z| <= ln(2) / 2
    double sum = 1.0;
    for (int n = 18; n >= 1; --n) sum = 1.0 + z * sum / n;
    return std::ldexp(sum, static_cast<int>(k));
}

/// Of x > 0 and finite.
double Log2Double(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // in [0.5, 1)
    if (m < 0.70710678118654757) {
        m *= 2.0;
        --exponent;
    }
    // ln m = 2 atanh(s), |s| < 0.172.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double sum = 0.0;
    for (int n = 25; n >= 1; n -= 2) sum = 1.0 / n + s2 * sum;
    return exponent + 2.0 * s * sum / kLn2;
}

bool IsWhole(double x) {
    return std::floor(x) == x;
}

}  // namespace

float Sin(float radians) {
    return std::isfinite(radians) ? static_cast<float>(SinOrCos(radians, 0)) : std::numeric_limits<float>::quiet_NaN();
}

float Cos(float radians) {
    return std::isfinite(radians) ? static_cast<float>(SinOrCos(radians, 1)) : std::numeric_limits<float>::quiet_NaN();
}

float Tan(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(SinOrCos(radians, 0) / SinOrCos(radians, 1));
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
    const double ay = std::abs(static_cast<double>(y));
    const double ax = std::abs(static_cast<double>(x));
    double angle = 0.0;
    if (ay == 0.0 || (std::isinf(ax) && !std::isinf(ay))) {
        angle = std::signbit(x) ? kPiDouble : 0.0;
    } else if (ax == 0.0 || std::isinf(ay)) {
        angle = std::isinf(ax) ? (std::signbit(x) ? 3.0 : 1.0) * kPiDouble / 4 : kPiDouble / 2;
    } else {
        angle = Atan(ay / ax);
        if (std::signbit(x)) angle = kPiDouble - angle;
    }
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float Acos(float cosine) {
    if (!(std::abs(cosine) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double c = cosine;
    const double angle = Atan(std::sqrt((1.0 - c) * (1.0 + c)) / std::abs(c));
    return static_cast<float>(c == 0.0 ? kPiDouble / 2 : c < 0.0 ? kPiDouble - angle : angle);
}

float Exp2(float x) {
    if (std::isnan(x)) return x;
    return static_cast<float>(Exp2Double(std::clamp(static_cast<double>(x), -1200.0, 1200.0)));
}

double Pow(double base, double power) {
    if (power == 0.0 || base == 1.0) return 1.0;
    if (std::isnan(base) || std::isnan(power)) return std::numeric_limits<double>::quiet_NaN();
    if (base == 0.0) return power > 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (std::isinf(base) || std::isinf(power)) return std::pow(base, power);  // limits, exact in every C library
    double sign = 1.0;
    if (base < 0.0) {
        if (!IsWhole(power)) return std::numeric_limits<double>::quiet_NaN();
        if (!IsWhole(power / 2.0)) sign = -1.0;
        base = -base;
    }
    return sign * Exp2Double(std::clamp(power * Log2Double(base), -1200.0, 1200.0));
}

float Pow(float base, float power) {
    return static_cast<float>(Pow(static_cast<double>(base), static_cast<double>(power)));
}

float Cbrt(float x) {
    if (x == 0.0f || !std::isfinite(x)) return x;
    const double a = std::abs(static_cast<double>(x));
    double root = Exp2Double(Log2Double(a) / 3.0);
    root -= (root * root * root - a) / (3.0 * root * root);  // one step of Newton's, for the last bits
    return static_cast<float>(std::signbit(x) ? -root : root);
}

float Hypot(float x, float y) {
    if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<float>::infinity();
    const double a = x;
    const double b = y;
    return static_cast<float>(std::sqrt(a * a + b * b));
}

}  // namespace math

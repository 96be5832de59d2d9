/*
 * Helpers for weighted draws, angles and directions, scattered points, powers and byte counts as
 * text. They keep no state of their own; the draws take their numbers from the shared random
 * source.
 */
#include "foundation/common/utility.h"

#include <array>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "platform/scene/transform.h"

namespace {

constexpr int kLowestSeed = 10;
constexpr int kSeedLimit = 100;
constexpr float kAlongAxis = 0.75f;
constexpr float kHighestExponent = 31.0f;
constexpr int kUnitStep = 1024;
constexpr int kMostDecimals = 3;

template <class Weight>
int DrawIndex(std::span<const Weight> weights) {
    // Picks a point on the summed weights and walks along them. For 90 and 10, a draw of 0.95
    // gives 95; that is not below 90, so 5 is left, which is below 10, and index 1 is returned.
    float rest = static_cast<float>(std::accumulate(weights.begin(), weights.end(), Weight{})) * Random().Value();
    const int count = static_cast<int>(weights.size());
    for (int i = 0; i < count; ++i) {
        if (rest < weights[i]) return i;
        rest -= weights[i];
    }
    // Reached when rounding carries the point past the last weight, or when all weights are zero;
    // the last index is then the answer.
    return count - 1;
}

}  // namespace

int Utility::Probability(std::span<const int> weights) {
    return DrawIndex(weights);
}

float Utility::Probability(std::span<const float> weights) {
    // Still an index, only converted to float.
    return static_cast<float>(DrawIndex(weights));
}

int Utility::RandomSeed() {
    // The upper end is excluded, so seeds run from 10 to 99 and a default shuffle has at most 90
    // orders for a given length.
    return RandValue(kLowestSeed, kSeedLimit);
}

Vector3 Utility::GetVectorFromAngle(float angle) {
    // Negated to turn clockwise seen from above: 90 degrees gives -z.
    const float radians = -angle * math::kDegToRad;
    return {math::Cos(radians), 0.0f, math::Sin(radians)};
}

float Utility::GetVectorFromAngleFloat(const Vector3& dir) {
    const Vector3 unit = math::Normalized(dir);
    // `Atan2` gives negative angles below the x axis; `Repeat` wraps them, so -90 becomes 270.
    return math::Repeat(math::Atan2(unit.y, unit.x) * math::kRadToDeg, 360.0f);
}

Vector3 Utility::DirFromAngle(Ref<Transform> transform, float angle) {
    // Angle 0 means +z here, hence sine for x and cosine for z.
    const float radians = (transform->eulerAngles().y + angle) * math::kDegToRad;
    return {math::Sin(radians), 0.0f, math::Cos(radians)};
}

Vector3 Utility::AngleToDirection(const Vector3& v) {
    for (const Vector3& axis : {math::kForward, math::kBack, math::kRight, math::kLeft}) {
        // For a unit vector this means within about 41 degrees. 0.75 exceeds the cosine of 45
        // degrees, so at most one axis passes and a diagonal gives zero.
        if (glm::dot(v, axis) > kAlongAxis) return axis;
    }
    return math::kZero;
}

std::vector<Vector3> Utility::GetRandomPosition(int count, const Vector3& startPos, const Vector3& size) {
    const Vector3 reach = size * 0.5f;
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float dx = RandValue(-reach.x, reach.x);
        const float dz = RandValue(-reach.z, reach.z);
        points.emplace_back(startPos.x + dx, 0.0f, startPos.z + dz);
    }
    return points;
}

double Utility::mathfPow(double x, double n) {
    return n < 1.0 ? 1.0 : math::Pow(x, std::floor(n));
}

float Utility::mathfPow2(float value) {
    // The exponent is cut to a whole number and capped: 3.7 gives 8, and 40 gives 2^31.
    return value >= 1.0f ? std::ldexp(1.0f, static_cast<int>(std::min(value, kHighestExponent))) : 1.0f;
}

std::string Utility::getSize(int64_t pDrvSize, int pi) {
    // Exactly 1024 still prints as "1024Byte".
    if (pDrvSize <= kUnitStep) return fmt::format("{}Byte", pDrvSize);

    constexpr std::array kUnits{"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(pDrvSize) / kUnitStep;
    size_t unit = 0;
    // Stops at TB, however large the value. 1572864 bytes become 1536 KB, then 1.5 MB.
    for (; value > kUnitStep && unit + 1 < kUnits.size(); ++unit) value /= kUnitStep;
    if (pi >= 1 && pi <= kMostDecimals) return fmt::format("{:.{}f}{}", value, pi, kUnits[unit]);
    return fmt::format("{}{}", std::llrint(value), kUnits[unit]);
}

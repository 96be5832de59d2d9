/*
 * Evaluates cubic curves and turns chains of them into points.
 */
#include "platform/effects/bezier.h"

namespace bezier {

Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

std::vector<Vector3> Sample(std::span<const Vector3> controlPoints, int stepsPerPiece) {
    if (controlPoints.empty()) return {};
    const int steps = std::max(stepsPerPiece, 1);
    std::vector<Vector3> samples{controlPoints.front()};
    // A piece uses four points but advances by three, because its last point starts the next.
    // Seven points at 2 steps give 1 + 2 * 2 = 5 samples.
    for (auto rest = controlPoints; rest.size() >= 4; rest = rest.subspan(3)) {
        for (int step = 1; step <= steps; ++step) {
            samples.push_back(Point(rest[0], rest[1], rest[2], rest[3], static_cast<float>(step) / steps));
        }
    }
    return samples;
}

}  // namespace bezier

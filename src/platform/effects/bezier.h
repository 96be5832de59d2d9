#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace bezier {

Vector3 Point(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);

/// Samples a chain of cubic pieces that share their end points (4, 7, 10, ... control points): the first point, then
/// `stepsPerPiece` more for each piece. Control points that make no whole piece are left out.
std::vector<Vector3> Sample(std::span<const Vector3> controlPoints, int stepsPerPiece);

}  // namespace bezier

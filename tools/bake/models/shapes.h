#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace bake {

/// A convex polygon that winds clockwise seen from outside.
using Facet = std::vector<Vector3>;
using Shape = std::vector<Facet>;

/// Zero for a facet without area.
Vector3 NormalOf(const Facet& facet);
/// A repeatable number in [-1, 1] that differs from place to place.
float Scatter(const Vector3& place, int salt = 0);

namespace shapes {

struct Ring {
    Vector3 center;
    Vector2 radius;
};

/// About the origin. `taper` scales the top in x and z.
Shape Box(const Vector3& size, float bevel = 0.0f, Vector2 taper = Vector2(1.0f));
Shape Ball(const Vector3& radius, int sides);
/// Level rings, closed at both ends. With an `arc` (degrees clockwise from +z) it is an open sheet with two faces.
Shape Lathe(const std::vector<Ring>& rings, int sides, std::optional<Vector2> arc = {});
/// Rings that stand square to the path through their centres. The first radius lies along x where the path allows.
Shape Loft(const std::vector<Ring>& rings, int sides);
/// An outline in x and y, which may be concave, given depth. A bevel sharpens its rim to an edge.
Shape Plate(std::vector<Vector2> outline, float depth, float bevel = 0.0f);
/// Moves each corner by up to `amount`, keeping the surface closed.
Shape Roughened(const Shape& shape, float amount, int salt);

}  // namespace shapes
}  // namespace bake

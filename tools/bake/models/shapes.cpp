/*
 * Builds surfaces as lists of facets. Box, Lathe and Loft place loops of equally many points;
 * Walls joins neighbouring loops, and Solid adds the two caps and lets FacingOutward settle the
 * winding. Ball is a Lathe whose end rings shrink to points, while Plate cuts its own caps because
 * its outline may be concave. These builders rely on AddFacet to clear away corners that collapse.
 */
#include "bake/models/shapes.h"

#include <numeric>

namespace bake {
namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kSharpestMitre = 0.35f;

using Loop = std::vector<Vector3>;

// Drops a corner that coincides with the next one, and the whole facet if fewer than three are
// left. A wall that meets a ring of zero radius thus becomes a triangle, and the cap of that ring
// disappears.
void AddFacet(Shape& shape, const Facet& corners) {
    Facet facet;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) > kSamePoint) facet.push_back(corners[i]);
    }
    if (facet.size() >= 3) shape.push_back(std::move(facet));
}

Facet Reversed(Facet facet) {
    std::ranges::reverse(facet);
    return facet;
}

// Corners are joined by index, so all loops need as many points as the first.
Shape Walls(const std::vector<Loop>& loops, bool closed) {
    Shape shape;
    const size_t count = loops.front().size();
    for (size_t level = 0; level + 1 < loops.size(); ++level) {
        const Loop& from = loops[level];
        const Loop& to = loops[level + 1];
        for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
            const size_t next = (i + 1) % count;
            AddFacet(shape, {from[i], from[next], to[next], to[i]});
        }
    }
    return shape;
}

/// Turns a closed surface the right way out, so that its rings may be listed in either order.
Shape FacingOutward(Shape shape) {
    // Sums six times the signed volume between each triangle and the origin; for a closed surface
    // the place of the origin does not matter. Only the sign of the total is used, so the facets
    // must already wind consistently.
    float volume = 0.0f;
    for (const Facet& facet : shape) {
        for (size_t i = 2; i < facet.size(); ++i) volume += glm::dot(facet[0], glm::cross(facet[i - 1], facet[i]));
    }
    if (volume < 0.0f) std::ranges::transform(shape, shape.begin(), Reversed);
    return shape;
}

Shape Solid(const std::vector<Loop>& loops) {
    Shape shape = Walls(loops, true);
    // The first cap runs against its loop to wind the same way as the walls, so that FacingOutward
    // can flip everything together.
    AddFacet(shape, Reversed(loops.front()));
    AddFacet(shape, loops.back());
    return FacingOutward(std::move(shape));
}

Vector3 OnRing(const shapes::Ring& ring, float degrees, const Vector3& across, const Vector3& ahead) {
    const float angle = degrees * math::kDegToRad;
    return ring.center + across * (std::sin(angle) * ring.radius.x) + ahead * (std::cos(angle) * ring.radius.y);
}

// Twice the signed area of the triangle, positive when the points run anticlockwise: (0, 0), (1,
// 0), (0, 1) gives 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles by clipping its ears.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vector2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<size_t, 3>& ear) {
        const Vector2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Turn(a, b, c) > 0.0f && std::ranges::none_of(left, [&](size_t other) {
                   const Vector2& p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the scan stops at the last corner and that one is cut anyway, so
        // each pass removes a point and the loop ends. Five points give three triangles.
        size_t i = 0;
        while (i + 1 < left.size() && !isEar(corner(i))) ++i;
        triangles.push_back(corner(i));
        left.erase(left.begin() + i);
    }
    return triangles;
}

std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    std::vector<Vector2> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The offset follows the left normal of the averaged direction, which is inward for an
        // anticlockwise outline. Dividing by the cosine of half the turn moves both edges by the
        // full distance: a square corner with distance 0.1 moves 0.141. kSharpestMitre limits the
        // stretch to about 2.86 times the distance.
        const Vector2 in = math::Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vector2 along = math::Normalized(in + math::Normalized(outline[(i + 1) % outline.size()] - outline[i]));
        inset.push_back(outline[i] +
                        Vector2(-along.y, along.x) * distance / std::max(glm::dot(along, in), kSharpestMitre));
    }
    return inset;
}

Loop AtDepth(const std::vector<Vector2>& outline, float z) {
    Loop loop;
    for (const Vector2& point : outline) loop.emplace_back(point, z);
    return loop;
}

}  // namespace

Vector3 NormalOf(const Facet& facet) {
    Vector3 sum;
    for (size_t i = 2; i < facet.size(); ++i) sum += glm::cross(facet[i - 1] - facet[0], facet[i] - facet[0]);
    return glm::length(sum) > kSamePoint * kSamePoint ? glm::normalize(sum) : math::kZero;
}

// Depends on nothing but the rounded position and the salt, so a corner shared by several facets
// gets the same number in each. The low 16 bits map 0 to -1 and 65535 to 1.
float Scatter(const Vector3& place, int salt) {
    uint32_t hash = 0x9e3779b9u * static_cast<uint32_t>(salt + 1);
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ static_cast<uint32_t>(std::lround(place[axis] * 997.0f))) * 0x85ebca6bu;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash & 0xffff) / 32767.5f - 1.0f;
}

namespace shapes {

Shape Box(const Vector3& size, float bevel, Vector2 taper) {
    const Vector3 half = size * 0.5f;
    // A larger bevel would carry the inset past the middle and turn the loop inside out.
    bevel = std::min({bevel, half.x, half.y, half.z});
    std::vector<Loop> loops;
    const auto addLoop = [&](float y, float inset) {
        const Vector2 scale = math::Lerp(Vector2(1.0f), taper, math::InverseLerp(-half.y, half.y, y));
        // With size 2 and bevel 0.2, a middle loop has the corners (1, 0.8) and (0.8, 1) in x and
        // z; at the top and bottom both become (0.8, 0.8), which leaves a rectangle.
        const Vector2 outer = (Vector2(half.x, half.z) - inset) * scale;
        const Vector2 inner = (Vector2(half.x, half.z) - bevel) * scale;
        loops.push_back({{inner.x, y, outer.y},
                         {outer.x, y, inner.y},
                         {outer.x, y, -inner.y},
                         {inner.x, y, -outer.y},
                         {-inner.x, y, -outer.y},
                         {-outer.x, y, -inner.y},
                         {-outer.x, y, inner.y},
                         {-inner.x, y, outer.y}});
    };
    addLoop(-half.y, bevel);
    addLoop(bevel - half.y, 0.0f);
    addLoop(half.y - bevel, 0.0f);
    addLoop(half.y, bevel);
    std::erase_if(loops,
                  [&, previous = Loop()](const Loop& loop) mutable { return std::exchange(previous, loop) == loop; });
    return Solid(loops);
}

Shape Ball(const Vector3& radius, int sides) {
    // Eight sides give four bands, hence five rings including the two poles.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = math::kPi * i / bands;
        rings.push_back({{0.0f, -std::cos(angle) * radius.y, 0.0f}, Vector2(radius.x, radius.z) * std::sin(angle)});
    }
    return Lathe(rings, sides);
}

Shape Lathe(const std::vector<Ring>& rings, int sides, std::optional<Vector2> arc) {
    std::vector<Loop> loops;
    for (const Ring& ring : rings) {
        Loop& loop = loops.emplace_back();
        for (int i = 0; i < (arc ? sides + 1 : sides); ++i) {
            // A full ring starts half a step in, so four sides have corners at 45, 135, 225 and
            // 315 degrees and face along the axes. An arc has points on both of its ends.
            const float degrees = arc ? math::Lerp(arc->x, arc->y, 1.0f * i / sides) : (i + 0.5f) * 360.0f / sides;
            loop.push_back(OnRing(ring, degrees, math::kRight, math::kForward));
        }
    }
    if (!arc) return Solid(loops);
    Shape shape = Walls(loops, false);
    // The count is taken before the loop because the list grows while each facet gets its reversed
    // twin.
    for (size_t i = 0, count = shape.size(); i < count; ++i) shape.push_back(Reversed(shape[i]));
    return shape;
}

Shape Loft(const std::vector<Ring>& rings, int sides) {
    std::vector<Loop> loops;
    Vector3 across = math::kRight;
    for (size_t r = 0; r < rings.size(); ++r) {
        const Vector3 here = rings[r].center;
        const Vector3 along =
            math::Normalized(math::Normalized(here - rings[r == 0 ? 0 : r - 1].center) +
                             math::Normalized(rings[std::min(r + 1, rings.size() - 1)].center - here));
        // A path that starts along x would leave almost nothing of kRight after the projection
        // below.
        if (r == 0 && std::abs(along.x) > 0.9f) across = math::kUp;
        // Each ring takes its bearing from the one before, so that the tube does not twist.
        across = math::Normalized(across - along * glm::dot(across, along));
        Loop& loop = loops.emplace_back();
        for (int i = 0; i < sides; ++i) {
            loop.push_back(OnRing(rings[r], i * 360.0f / sides, across, glm::cross(across, along)));
        }
    }
    return Solid(loops);
}

Shape Plate(std::vector<Vector2> outline, float depth, float bevel) {
    float area = 0.0f;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // Inset and Triangulate both count on an anticlockwise outline.
    if (area < 0.0f) std::ranges::reverse(outline);

    const std::vector<Vector2> face = Inset(outline, bevel);
    const Loop back = AtDepth(face, -depth * 0.5f), front = AtDepth(face, depth * 0.5f);
    Shape shape = bevel > 0.0f ? Walls({back, AtDepth(outline, 0.0f), front}, true) : Walls({back, front}, true);
    // The indices refer to the inset face, whose points front and back share in the same order.
    // The back triangles are reversed to face the other way.
    for (const auto [a, b, c] : Triangulate(face)) {
        AddFacet(shape, {front[a], front[b], front[c]});
        AddFacet(shape, {back[c], back[b], back[a]});
    }
    return shape;
}

Shape Roughened(const Shape& shape, float amount, int salt) {
    const auto moved = [&](const Vector3& p) {
        return p + Vector3(Scatter(p, salt), Scatter(p, salt + 101), Scatter(p, salt + 202)) * amount;
    };
    Shape rough;
    for (const Facet& facet : shape) {
        // Moved corners need not stay in one plane, so each facet is cut into a fan of triangles.
        for (size_t i = 2; i < facet.size(); ++i)
            rough.push_back({moved(facet[0]), moved(facet[i - 1]), moved(facet[i])});
    }
    return rough;
}

}  // namespace shapes
}  // namespace bake

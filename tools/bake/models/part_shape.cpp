/*
 * Turns the keys of a part definition into facets through the builders in shapes. ReadShape
 * settles the salt, PlainShape picks the builder by the first shape key it finds, and optional
 * roughening comes last. A definition without a shape key gives an empty result, not a failure.
 */
#include "bake/models/part_shape.h"

#include "platform/core/codec.h"

namespace bake {
namespace {

using shapes::Ring;

constexpr int kMaxSides = 64;
constexpr float kRockRoughness = 0.2f;  // of the smallest radius

// An arc makes an open sheet, for which one side is enough; a closed ring needs three to enclose
// an area.
int Sides(const Node& part, int usual) {
    const int sides = part.Get("sides", usual);
    if (sides < (part["arc"] ? 1 : 3) || sides > kMaxSides) part["sides"].Fail("a shape has from 3 to 64 sides");
    return sides;
}

// The length is checked before make runs, so a converter may index the first `fewest` numbers
// freely.
std::vector<Ring> ReadRings(const Node& list, size_t fewest, size_t most, std::string_view form,
                            Ring (*make)(const std::vector<float>&)) {
    if (list.items().size() < 2) list.Fail("at least two rings are needed");
    std::vector<Ring> rings;
    for (const Node& item : list.items()) {
        const auto numbers = item.As<std::vector<float>>();
        if (numbers.size() < fewest || numbers.size() > most) item.Fail(fmt::format("a ring is written {}", form));
        rings.push_back(make(numbers));
    }
    return rings;
}

Shape Turned(const Node& part, const std::vector<Ring>& rings) {
    return shapes::Lathe(rings, Sides(part, 8), part.Get<std::optional<Vector2>>("arc", {}));
}

// The lower ring lies at the origin, so the shape stands on it. An explicit taper replaces
// topScale: cone [0.5, 2] ends in a point at height 2, but with taper [0.5, 0.5] its top radius is
// 0.25.
Shape Upright(const Node& part, const Node& size, float topScale) {
    const auto [radius, height] = size.As<std::array<float, 2>>();
    return Turned(
        part, {{math::kZero, Vector2(radius)}, {math::kUp * height, radius * part.Get("taper", Vector2(topScale))}});
}

std::optional<Shape> PlainShape(const Node& part, int salt) {
    if (const Node& size = part["box"]) {
        return shapes::Box(size.As<Vector3>(), part.Get("bevel", 0.0f), part.Get("taper", Vector2(1.0f)));
    }
    if (const Node& radius = part["ball"]) return shapes::Ball(radius.As<Vector3>(), Sides(part, 8));
    if (const Node& radius = part["rock"]) {
        const auto r = radius.As<Vector3>();
        return shapes::Roughened(shapes::Ball(r, Sides(part, 6)), kRockRoughness * std::min({r.x, r.y, r.z}), salt);
    }
    if (const Node& size = part["cone"]) return Upright(part, size, 0.0f);
    if (const Node& size = part["cylinder"]) return Upright(part, size, 1.0f);
    if (const Node& rings = part["lathe"]) {
        // Two numbers make a round ring: [0.3, 1] has both radii 0.3 at height 1. In [0.3, 1, 0.2,
        // 0.1] the z radius is 0.2 and the centre moves to z 0.1.
        return Turned(part,
                      ReadRings(rings, 2, 4, "[radius, y], [x radius, y, z radius] or that with a z", [](auto& n) {
                          return Ring{{0.0f, n[1], n.size() > 3 ? n[3] : 0.0f}, {n[0], n[n.size() > 2 ? 2 : 0]}};
                      }));
    }
    if (const Node& rings = part["loft"]) {
        return shapes::Loft(ReadRings(rings, 4, 5, "[x, y, z, radius] or [x, y, z, radius, radius]",
                                      [](auto& n) {
                                          return Ring{{n[0], n[1], n[2]}, {n[3], n.back()}};
                                      }),
                            Sides(part, 6));
    }
    if (const Node& outline = part["plate"]) {
        if (outline.items().size() < 3) outline.Fail("an outline has at least three points");
        return shapes::Plate(outline.As<std::vector<Vector2>>(), part.Get("depth", 0.02f), part.Get("bevel", 0.0f));
    }
    return {};
}

}  // namespace

std::optional<Shape> ReadShape(const Node& part, int salt) {
    salt += part.Get("seed", 0);
    const std::optional<Shape> shape = PlainShape(part, salt);
    // A rock with `rough` is roughened twice, the second time from its already displaced corners.
    return shape && part["rough"] ? shapes::Roughened(*shape, part["rough"].As<float>(), salt) : shape;
}

}  // namespace bake

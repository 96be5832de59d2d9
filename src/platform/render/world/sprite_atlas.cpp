/*
 * Paints the sprite shapes into one picture, a grid of 8 by 4 cells of 160 pixels, from formulas
 * rather than image data. `Paint` calls `Sample` at the middle of each inner pixel, stores cover,
 * core and shade in red, green and blue, and has `Measure` work out how tightly the shape can be
 * enclosed. Many shapes are built from signed distances, negative inside, which small helpers turn
 * into soft edges and halos. `Region` can be asked at any time, but `OutlineOf` has its answers
 * only once `Paint` has run.
 */
#include "platform/render/world/sprite_atlas.h"

#include "platform/core/names.h"
#include "platform/render/world/view.h"

// Each shape is a function of a point in [-1, 1] by [-1, 1], with y up.
namespace render::sprite_atlas {
namespace {

constexpr int kCell = 160;
constexpr int kColumns = 8;
constexpr int kRows = 4;
// One pixel in the shapes' own measure, 2 / 160 = 0.0125.
constexpr float kPixel = 2.0f / kCell;
constexpr float kTurn = 2.0f * math::kPi;
// Stands for the whole enum, so `Skull` has to keep the highest number.
static_assert(static_cast<int>(SpriteShape::Skull) < kColumns * kRows);

// Shapes that give cover alone get no core and full shade.
struct Texel {
    float cover = 0.0f;
    float core = 0.0f;
    float shade = 1.0f;
};

/// 0 at `from`, easing to 1 at `to`, whichever is the larger.
float Ramp(float from, float to, float value) {
    // With `from` above `to` both differences change sign, which turns the ramp round: `Ramp(1,
    // 0.4, 0.7)` has t = -0.3 / -0.6 = 0.5. Equal ends would divide by zero.
    const float t = math::Clamp01((value - from) / (to - from));
    return t * t * (3.0f - 2.0f * t);
}

/// Covers where the distance is negative.
float Inside(float distance) {
    // The edge is two pixels wide: half covered at distance 0, full a pixel inside, empty a pixel
    // outside.
    return Ramp(kPixel, -kPixel, distance);
}

/// 1 at the centre, falling softly to nothing at `reach`.
float Halo(float distance, float reach) {
    const float left = math::Clamp01(1.0f - std::abs(distance) / reach);
    return left * left;
}

float ToSegment(Vector2 p, Vector2 a, Vector2 b) {
    return glm::distance(p, math::Lerp(a, b, glm::dot(p - a, b - a) / math::SqrLength(b - a)));
}

// Takes two points or more, as a single one has no segment and comes out infinitely far.
// Neighbouring points must differ, since `ToSegment` divides by their squared distance.
float ToPath(Vector2 p, std::initializer_list<Vector2> path) {
    float nearest = HUGE_VALF;
    for (const Vector2* at = path.begin(); at + 1 != path.end(); ++at) {
        nearest = std::min(nearest, ToSegment(p, at[0], at[1]));
    }
    return nearest;
}

/// In [0, 1), clockwise from straight up.
float Bearing(Vector2 p) {
    // With x passed before y, the angle starts at the top and grows to the right: (1, 0) gives
    // 0.25, and (-1, 0) gives -0.25, wrapped to 0.75.
    return math::Repeat(std::atan2(p.x, p.y) / kTurn, 1.0f);
}

/// The point turned into the topmost of so many equal sectors, and the number of the sector that it came from.
std::pair<Vector2, int> Fold(Vector2 p, int sectors) {
    // The half centres sector 0 on straight up, and the remainder at the end joins its two halves:
    // of 6 sectors, bearing 0.95 gives 6.2, thus sector 0 at -0.3 of a sector, or -18 degrees.
    const float place = Bearing(p) * sectors + 0.5f;
    const float angle = (place - std::floor(place) - 0.5f) * kTurn / sectors;
    return {Vector2(std::sin(angle), std::cos(angle)) * glm::length(p), static_cast<int>(place) % sectors};
}

/// In [0, 1), without pattern.
float Scatter(int index) {
    return math::Repeat(static_cast<float>(index * index) * 0.3719f + static_cast<float>(index) * 0.618f + 0.31f, 1.0f);
}

/// A line of light: a hot middle in a halo.
Texel Stroke(float distance, float width, float reach) {
    distance = std::abs(distance);
    return {std::max(Inside(distance - width), Halo(distance, reach) * 0.6f), Halo(distance, width * 2.5f) * 0.8f};
}

Texel Marker(float distance) {
    // The fill is strongest at the edge, 0.57, and sinks to 0.22 from a depth of 0.35 on. The
    // outline takes the outermost 0.05.
    const float fill = 0.22f + 0.35f * Halo(distance, 0.35f);
    const float outline = Inside(-distance - 0.05f);
    return {Inside(distance) * std::max(fill, outline), outline * 0.3f};
}

Texel Smoke(Vector2 p) {
    constexpr Vector3 kPuffs[] = {{0.0f, 0.0f, 0.62f}, {-0.42f, 0.22f, 0.42f}, {0.4f, 0.3f, 0.44f},
                                  {0.0f, 0.5f, 0.4f},  {0.42f, -0.3f, 0.42f},  {-0.36f, -0.38f, 0.44f}};
    Texel texel{0.0f, 0.0f, 0.0f};
    for (const Vector3& puff : kPuffs) {
        const Vector2 within = (p - Vector2(puff)) / puff.z;
        const float cover = Ramp(1.1f, 0.55f, glm::length(within));
        // The first puff to cover a point sets its shade outright, as there is nothing beneath to
        // mix with; later ones lie over the earlier by their cover.
        texel.shade = math::Lerp(texel.shade, 0.85f + 0.15f * within.y, texel.cover > 0.0f ? cover : 1.0f);
        texel.cover += cover * (1.0f - texel.cover);
    }
    return texel;
}

Texel Flame(Vector2 p) {
    const float height = math::Clamp01((p.y + 0.35f) / 1.33f);
    const float x = p.x - 0.13f * std::sin(height * 6.0f) * height;
    // A round foot of radius 0.6 below y = -0.35 and a narrowing tongue above it. At the seam the
    // sway is 0 and both reach 0.6 from the middle, so no step shows.
    const float distance = p.y < -0.35f ? glm::length(Vector2(x, p.y + 0.35f)) - 0.6f
                                        : std::abs(x) - 0.6f * (1.0f - Ramp(0.0f, 1.15f, height));
    return {Ramp(0.03f, -0.2f, distance), Ramp(-0.22f, -0.65f, distance) * 0.7f};
}

Texel Splat(Vector2 p) {
    const auto [q, sector] = Fold(p, 9);
    const float reach = 0.55f + 0.33f * Scatter(sector);
    // Each sector has a finger up to 0.7 of its reach and a droplet at the reach itself. The
    // smallest distance joins them with the body.
    const float finger = ToSegment(q, {}, {0.0f, reach * 0.7f}) - 0.1f * (1.2f - q.y);
    const float droplet = glm::distance(q, {0.03f, reach}) - 0.04f - 0.05f * Scatter(sector + 4);
    const float body = glm::length(p) - 0.28f - 0.2f * math::Noise(p.x * 3.0f + 7.0f, p.y * 3.0f + 3.0f);
    return {Inside(std::min({finger, droplet, body})), 0.0f,
            0.75f + 0.25f * math::Noise(p.x * 4.0f + 9.0f, p.y * 4.0f + 9.0f)};
}

Texel Crack(Vector2 p) {
    const auto [q, sector] = Fold(p, 7);
    const float bend = (Scatter(sector) - 0.5f) * 0.2f;
    const float reach = 0.72f + 0.25f * Scatter(sector + 3);
    const float trunk = ToPath(q, {{}, {bend * 0.6f, 0.25f}, {-bend, 0.45f}, {bend + 0.05f, 0.65f}, {-0.04f, reach}});
    const float twig = ToPath(q, {{-bend, 0.45f}, {-0.14f, 0.55f}, {-0.2f, 0.74f}}) + 0.008f;
    const float r = glm::length(p);
    const float distance = std::min(trunk, twig) - 0.06f * (1.0f - r);
    return {std::max(Inside(distance), Halo(r, 0.8f) * 0.6f), Inside(distance + 0.025f) * 0.5f};
}

Texel Slash(Vector2 p) {
    // Runs from 0 to 1 along an arc from about 104 degrees left of the top to as far right of it.
    // The jump of `atan2` straight down lies beyond both ends, where `fade` is 0.
    const float along = math::Clamp01((std::atan2(p.x, p.y) / math::kPi + 0.58f) / 1.16f);
    const float body = std::sin(along * along * math::kPi) * 0.8f + 0.2f * std::sin(along * math::kPi);
    const float depth = 0.97f - glm::length(p);
    // The small addend keeps the divisor above zero at the ends, where `body` vanishes.
    const float across = depth / (0.46f * body + 1e-4f);
    const float streaks = 0.75f + 0.25f * std::sin(depth * 60.0f);
    const float fade = Ramp(0.0f, 0.45f, along) * Ramp(1.0f, 0.97f, along) * Inside(-depth);
    return {fade * Ramp(1.0f, 0.1f, across) * math::Lerp(1.0f, streaks, across * 3.0f), Ramp(0.4f, 0.05f, across)};
}

Texel RuneCircle(Vector2 p) {
    const float r = glm::length(p);
    const float rings = std::min({std::abs(r - 0.93f), std::abs(r - 0.72f), std::abs(r - 0.24f)});
    // Two squares with their corners on the ring at 0.72, one of them standing on a corner. The
    // factor 0.707 turns the sum along the axes into a distance, and 0.509 is 0.72 * 0.707.
    const float diamonds = r < 0.72f ? std::min(std::abs(std::abs(p.x) + std::abs(p.y) - 0.72f) * 0.707f,
                                                std::abs(std::max(std::abs(p.x), std::abs(p.y)) - 0.509f))
                                     : 1.0f;
    const auto [q, sector] = Fold(p, 16);
    const float lean = Scatter(sector) < 0.5f ? -0.05f : 0.05f;
    const float fork = 0.78f + 0.09f * Scatter(sector + 5);
    const float rune = std::min(ToSegment(q, {-lean * 0.4f, 0.775f}, {-lean * 0.4f, 0.875f}),
                                ToPath(q, {{-lean * 0.4f, fork}, {lean, 1.65f - fork}, {lean, 0.825f}}));
    return Stroke(std::min({rings, diamonds + 0.003f, rune + 0.003f}), 0.011f, 0.06f);
}

Texel Skull(Vector2 p) {
    const Vector2 q(std::abs(p.x), p.y);
    const float head = glm::distance(q, {0.0f, 0.22f}) - 0.68f;
    const float jaw = std::max(q.x - 0.38f, std::abs(q.y + 0.5f) - 0.32f);
    const float eye = glm::distance(q, {0.29f, 0.06f}) - 0.2f;
    const float nose = std::max(q.x * 2.0f + q.y + 0.12f, -0.38f - q.y);
    const float gaps = std::max(std::abs(q.x - 0.13f) - 0.025f, q.y + 0.55f);
    // The greater of the solid and the negated holes cuts eyes, nose and tooth gaps out of head
    // and jaw.
    return {Inside(std::max(std::min(head, jaw), -std::min({eye, nose, gaps}))), 0.25f, 0.85f + 0.15f * p.y};
}

Texel Sample(SpriteShape shape, Vector2 p) {
    const float r = glm::length(p);
    const Vector2 a = glm::abs(p);
    // Fades the last tenth towards the top and bottom, for shapes that reach there.
    const float ends = Ramp(1.0f, 0.9f, a.y);
    switch (shape) {
        case SpriteShape::Glow: return {Halo(r * r, 1.0f) * math::Lerp(1.0f, 0.5f, r)};
        case SpriteShape::Orb: return {std::max(Ramp(0.5f, 0.25f, r), Halo(r, 1.0f) * 1.3f), Ramp(0.42f, 0.1f, r)};
        case SpriteShape::Spark: return {Ramp(1.0f, 0.4f, a.x + a.y), Ramp(0.7f, 0.0f, a.x * 1.4f + a.y) * 0.9f};
        case SpriteShape::Star: {
            // This sum is 1 at (1, 0) and already at (0.25, 0.25), which draws the sides in
            // between four points.
            const float star = std::sqrt(a.x) + std::sqrt(a.y);
            return {std::max(Ramp(1.0f, 0.8f, star), Halo(r, 0.7f) * 0.7f), Ramp(0.9f, 0.45f, star)};
        }
        case SpriteShape::Burst: {
            const auto [q, sector] = Fold(p, 11);
            const float ray = q.y / (0.55f + 0.45f * Scatter(sector)) + std::abs(q.x) * 6.0f;
            return {std::max(Ramp(1.0f, 0.8f, ray), Halo(r, 0.8f)), Ramp(0.5f, 0.05f, r)};
        }
        case SpriteShape::Ring: return Stroke(r - 0.88f, 0.022f, 0.12f);
        case SpriteShape::Shockwave:
            // Outside the front the minimum holds the halo at full, so the cover ends sharply
            // there and trails off inwards.
            return {Ramp(0.99f, 0.94f, r) * Halo(std::min(r - 0.94f, 0.0f), 0.5f), Halo(r - 0.94f, 0.1f) * 0.7f};
        case SpriteShape::Disc: return {Inside(r - 0.98f)};
        case SpriteShape::Bubble: {
            const float gleam = Ramp(0.24f, 0.08f, glm::distance(p, {-0.38f, 0.45f}));
            return {Inside(r - 0.97f) * (0.14f + 0.86f * std::pow(r, 6.0f) + gleam * 0.7f), gleam};
        }
        case SpriteShape::Smoke: return Smoke(p);
        case SpriteShape::Flame: return Flame(p);
        case SpriteShape::Shard: {
            // Widest, 0.5, at y = -0.35, where both tapers reach 1, and pointed at y = 0.98 and y
            // = -0.98.
            const float edge = a.x - 0.5f * (p.y > -0.35f ? (0.98f - p.y) / 1.33f : (p.y + 0.98f) / 0.63f);
            return {Inside(edge), p.x < 0.0f && p.y > -0.35f ? 0.45f : 0.0f, p.x < 0.0f ? 1.0f : 0.68f};
        }
        case SpriteShape::Drop: {
            const float edge =
                p.y > 0.4f ? glm::distance(p, {0.0f, 0.4f}) - 0.55f : a.x - 0.55f * (p.y + 0.98f) / 1.38f;
            return {Inside(edge), Halo(glm::distance(p, {-0.15f, 0.55f}), 0.3f) * 0.5f};
        }
        case SpriteShape::Splat: return Splat(p);
        case SpriteShape::Crack: return Crack(p);
        case SpriteShape::Bolt: {
            const float trunk = ToPath(p, {{0, -1},
                                           {0.3f, -0.68f},
                                           {-0.22f, -0.5f},
                                           {0.26f, -0.1f},
                                           {-0.36f, 0.1f},
                                           {0.2f, 0.48f},
                                           {-0.2f, 0.66f},
                                           {0.06f, 1}});
            const float fork = ToPath(p, {{-0.36f, 0.1f}, {-0.62f, -0.14f}, {-0.5f, -0.25f}, {-0.72f, -0.5f}});
            const Texel bolt = Stroke(std::min(trunk, fork + 0.02f), 0.036f, 0.26f);
            return {bolt.cover * ends, bolt.core * 1.25f};
        }
        case SpriteShape::Slash: return Slash(p);
        case SpriteShape::Swirl: {
            // Three arms, twisted by the radius. The factor 3 is whole, so the bearing's jump from
            // 1 to 0 at the top leaves no seam.
            const float arm = math::Repeat(Bearing(p) * 3.0f + r * 1.7f, 1.0f);
            const float cover =
                Ramp(0.35f, 0.93f, arm) * Ramp(1.0f, 0.93f, arm) * Ramp(1.0f, 0.7f, r) * Ramp(0.08f, 0.5f, r);
            return {cover, cover * cover * 0.6f};
        }
        case SpriteShape::RuneCircle: return RuneCircle(p);
        case SpriteShape::Snowflake: {
            // Mirrored after the fold, so one twig stands for two on each of the six arms.
            const Vector2 q = glm::abs(Fold(p, 6).first);
            return Stroke(std::min(ToSegment(q, {}, {0, 0.85f}), ToSegment(q, {0, 0.45f}, {0.22f, 0.66f})), 0.05f,
                          0.14f);
        }
        case SpriteShape::Cross:
            return Stroke(std::min(ToSegment(a, {}, {0, 0.55f}), ToSegment(a, {}, {0.55f, 0})), 0.17f, 0.44f);
        case SpriteShape::Chevron: return Stroke(ToSegment({a.x, p.y}, {0, 0.4f}, {0.62f, -0.3f}), 0.13f, 0.36f);
        case SpriteShape::Arrow: {
            const float head = std::max(a.x - (0.98f - p.y) * 1.9f, 0.55f - p.y);
            const float shaft = std::max(a.x - 0.16f, a.y - 0.85f);
            const float vanes = std::max(a.x - 0.7f, std::abs(p.y + 0.66f + a.x * 0.22f) - 0.14f);
            return {Inside(std::min({head, shaft, vanes})), Inside(head) * 0.8f};
        }
        case SpriteShape::Beam: return {std::min(Halo(a.x, 1.0f) * 1.7f, 1.0f) * ends, Ramp(0.3f, 0.0f, a.x) * 0.9f};
        case SpriteShape::Band: return {Ramp(1.0f, 0.7f, a.x) * ends};
        case SpriteShape::Pillar: {
            const float foot = Ramp(-1.0f, -0.85f, p.y - a.x * a.x * 0.1f);
            return {Ramp(1.0f, 0.2f, a.x) * Ramp(1.0f, -0.8f, p.y) * foot,
                    Ramp(0.5f, 0.0f, a.x) * Ramp(0.6f, -1.0f, p.y)};
        }
        case SpriteShape::MarkerCircle: return Marker(r - 0.98f);
        case SpriteShape::MarkerHalf: return Marker(std::max(r - 0.98f, -p.y));
        // Lines are drawn several times as long as wide, so their outline is thin at the ends.
        case SpriteShape::MarkerLine: return Marker(std::max((a.x - 0.98f) * 0.55f, (a.y - 0.985f) * 1.8f));
        case SpriteShape::FillHalf: return {Inside(std::max(r - 0.98f, -p.y))};
        case SpriteShape::Square: return {Inside(std::max(a.x, a.y) - 0.98f)};
        case SpriteShape::Skull: return Skull(p);
    }
    // A number without a case stays blank.
    return {};
}

std::array<Outline, static_cast<std::size_t>(kColumns* kRows)>& Outlines() {
    static std::array<Outline, static_cast<std::size_t>(kColumns * kRows)> outlines;
    return outlines;
}

/// Of the pixels that show, given by their corners and by the largest sum of a corner's distances from the middle
/// along the two axes. Either outline spares a pixel for the filtering between pixels; the diamond must keep its
/// corners inside the shape's square, so that no neighbour is read.
Outline Measure(Vector2 least, Vector2 most, float farthestSum) {
    const Rect box{glm::max(least - kPixel, -1.0f), glm::min(most + kPixel, 1.0f)};
    // No pixel showed, and the bounds are still the reversed ones that `Paint` starts from.
    if (box.min.x >= box.max.x || box.min.y >= box.max.y) return {};
    const float reach = farthestSum + kPixel;
    // A diamond of this reach has the area 2 * reach * reach. At 0.9 that is 1.62, well under a
    // full box of 4, so the diamond is taken; past 1 its corners would leave the cell. The tenth
    // of a pixel leaves room for rounding.
    if (reach > 1.0f + kPixel * 0.1f || 2.0f * reach * reach >= box.size().x * box.size().y) return {box};
    return {box, std::min(reach, 1.0f)};
}

glm::ivec2 CornerOf(SpriteShape shape) {
    const int index = static_cast<int>(shape);
    return glm::ivec2(index % kColumns, index / kColumns) * kCell;
}

}  // namespace

Picture Paint() {
    Picture picture(kColumns * kCell, kRows * kCell);
    for (const Enumerator& entry : Enumerators<SpriteShape>()) {
        const auto shape = static_cast<SpriteShape>(entry.value);
        const glm::ivec2 corner = CornerOf(shape);
        Vector2 least(1.0f);
        Vector2 most(-1.0f);
        float farthestSum = 0.0f;
        // The outermost pixels stay empty, so that no neighbour bleeds in.
        for (int y = 1; y < kCell - 1; ++y) {
            for (int x = 1; x < kCell - 1; ++x) {
                const Vector2 point = (Vector2(x, y) + 0.5f) * kPixel - 1.0f;
                const Texel texel = Sample(shape, point);
                Picture::Pixel& pixel = picture.at(corner.x + x, corner.y + y);
                pixel = ToBytes({texel.cover, texel.core, texel.shade, 1.0f});
                // Judged by the stored byte, so a cover that comes out as 0 does not widen the
                // outline.
                if (pixel[0] == 0) continue;
                least = glm::min(least, point - kPixel * 0.5f);
                most = glm::max(most, point + kPixel * 0.5f);
                // Half a pixel along each axis leads from the middle to the farthest corner, hence
                // one whole pixel.
                farthestSum = std::max(farthestSum, std::abs(point.x) + std::abs(point.y) + kPixel);
            }
        }
        Outlines()[entry.value] = Measure(least, most, farthestSum);
    }
    return picture;
}

Rect Region(SpriteShape shape) {
    constexpr Vector2 kSize{kColumns * kCell, kRows * kCell};
    const Vector2 corner = CornerOf(shape);
    // Half a pixel in from each side, so that filtering at the rim stays in the cell: shape 0
    // spans x from 0.5 / 1280 to 159.5 / 1280.
    return {(corner + 0.5f) / kSize, (corner + (kCell - 0.5f)) / kSize};
}

// Throws for a number beyond the grid.
const Outline& OutlineOf(SpriteShape shape) {
    return Outlines().at(static_cast<size_t>(shape));
}

}  // namespace render::sprite_atlas

/*
 * Builds ribbons for the lines and trails that the view shows, as rungs: two edge points and a
 * colour for each point along the way. `WorldPoints` lays out a line's points and `LineRungs`
 * widens them; a trail becomes a tapering ribbon turned to the camera or, if it has a tip, the
 * surface that its blade swept. The rungs go to the sprite batch of the renderer's blend. Nothing
 * is kept from frame to frame, so a line's crackle has to come from the clock and its id.
 */
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/line_renderer.h"
#include "platform/render/world/effects_drawing.h"
#include "platform/scene/live_list.h"

namespace render {
namespace {

constexpr float kCrackleStep = 0.45f;
constexpr int kMostCrackleSteps = 64;  // between two points
constexpr float kCracklesPerSecond = 20.0f;
constexpr float kFlatLineHeight = 0.05f;
constexpr int kBladeSteps = 3;  // a blade turns far in one frame, so its arc is rounded off between frames

constexpr Rect kWithoutHead{{0.0f, 0.0f}, {1.0f, 0.9f}};
constexpr Rect kBrightAtTip{{0.0f, 0.1f}, {0.58f, 0.9f}};

using Rungs = std::vector<SpriteBatch::Rung>;

/// Half the ribbon's width at one of its points, as a unit vector.
Vector3 Across(std::span<const Vector3> points, size_t i, const Vector3& normal) {
    // The neighbours on both sides give the direction, and at an end just the one there is: of
    // three points, the middle one uses the third minus the first. `points` must not be empty, or
    // `size() - 1` wraps round.
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    return math::Normalized(glm::cross(normal, along));
}

std::vector<Vector3> WorldPoints(const LineRenderer& line) {
    // The seed changes 20 times a second, so frames in between repeat the same crackle: at 2.13 s
    // it is 42 * 7919 plus the id, which sets lines apart.
    RandomStream crackle(static_cast<uint64_t>(Clock::time() * kCracklesPerSecond) * 7919 + line.id());
    std::vector<Vector3> points;
    for (const Vector3& given : line.positions()) {
        const Vector3 point = line.worldSpace ? given : line.transform()->TransformPoint(given);
        if (line.jitter > 0.0f && !points.empty()) {
            const Vector3 from = points.back();
            // Cut to a whole number: 2.0 apart gives 4 steps, so 3 points are put in between;
            // under 0.9 none are.
            const int steps = std::min<float>(glm::distance(from, point) / kCrackleStep, kMostCrackleSteps);
            for (int i = 1; i < steps; ++i) {
                points.push_back(math::Lerp(from, point, static_cast<float>(i) / steps) +
                                 crackle.OnUnitSphere() * line.jitter);
            }
        }
        // Given points are added without jitter, so the line stays fixed to them.
        points.push_back(point);
    }
    return points;
}

Rungs LineRungs(const View& view, const LineRenderer& line) {
    const std::vector<Vector3> points = WorldPoints(line);
    Rungs rungs;
    // A lone point makes no rungs, which also keeps `t` from dividing by zero.
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const float t = static_cast<float>(i) / (points.size() - 1);
        const float width = math::Lerp(line.startWidth, line.endWidth.value_or(line.startWidth), t);
        const Vector3 half = Across(points, i, line.flat ? math::kUp : view.TowardsCamera(points[i])) * width * 0.5f;
        const Vector3 middle = Nearer(view, points[i] + math::kUp * (line.flat ? kFlatLineHeight : 0.0f));
        rungs.push_back(
            {middle - half, middle + half, math::Lerp(line.startColor, line.endColor.value_or(line.startColor), t)});
    }
    return rungs;
}

Color TrailColor(const TrailRenderer& trail, float age) {
    const Color color = math::Lerp(trail.color, trail.endColor.value_or(trail.color), age / trail.time);
    return color.WithAlpha(color.a * (1.0f - age / trail.time));
}

// Narrows and fades together: at age 0.5 of a 2 second trail, width and alpha are at three
// quarters, and both reach zero when age equals `time`.
Rungs RibbonRungs(const View& view, const TrailRenderer& trail) {
    std::vector<Vector3> points;
    for (const TrailRenderer::Point& point : trail.points()) points.push_back(point.position);
    Rungs rungs;
    for (size_t i = 0; i < points.size(); ++i) {
        const float age = trail.points()[i].age;
        const Vector3 half =
            Across(points, i, view.TowardsCamera(points[i])) * trail.width * 0.5f * (1.0f - age / trail.time);
        rungs.push_back({points[i] - half, points[i] + half, TrailColor(trail, age)});
    }
    return rungs;
}

Rungs BladeRungs(const TrailRenderer& trail) {
    const std::span<const TrailRenderer::Point> points = trail.points();
    Rungs rungs;
    for (size_t i = 1; i < points.size(); ++i) {
        const TrailRenderer::Point& from = points[i - 1];
        const TrailRenderer::Point& to = points[i];
        // Later pairs skip step 0, which would repeat the last rung of the pair before: 4 points
        // give 10 rungs.
        for (int step = i == 1 ? 0 : 1; step <= kBladeSteps; ++step) {
            const float t = static_cast<float>(step) / kBladeSteps;
            const Vector3 hilt = math::Lerp(from.position, to.position, t);
            // The blade itself is turned, not its tip moved straight across, which a third of the
            // way through a quarter turn would shorten it to about 0.75.
            rungs.push_back({hilt, hilt + math::Slerp(from.tip - from.position, to.tip - to.position, t),
                             TrailColor(trail, math::Lerp(from.age, to.age, t))});
        }
    }
    return rungs;
}

}  // namespace

void GatherLinesAndTrails(const View& view, SpriteLayers& sprites) {
    Global<LiveList<LineRenderer>>().ForEach([&](const LineRenderer& line) {
        if (view.Shows(line)) sprites.For(line.blend).AddRibbon(LineRungs(view, line), line.sprite);
    });
    Global<LiveList<TrailRenderer>>().ForEach([&](const TrailRenderer& trail) {
        if (!view.Shows(trail)) return;
        sprites.For(trail.blend)
            .AddRibbon(trail.tip ? BladeRungs(trail) : RibbonRungs(view, trail), trail.sprite,
                       trail.tip ? kBrightAtTip : kWithoutHead);
    });
}

}  // namespace render

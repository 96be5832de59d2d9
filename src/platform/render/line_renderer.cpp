/*
 * Keeps the points of ribbons for whatever draws them; nothing is drawn here. A line's points are
 * set from outside, while a trail gathers its own through Advance, which must be called regularly
 * for old points to go.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {
// In world units; it keeps a slow or resting object from piling up points.
constexpr float kLeastTrailStep = 0.04f;
}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Optional("points", &LineRenderer::m_points);
    schema.Optional("width", &LineRenderer::startWidth);
    schema.Optional("endWidth", &LineRenderer::endWidth);
    schema.Optional("color", &LineRenderer::startColor);
    schema.Optional("endColor", &LineRenderer::endColor);
    schema.Optional("sprite", &LineRenderer::sprite);
    schema.Optional("blend", &LineRenderer::blend);
    schema.Optional("worldSpace", &LineRenderer::worldSpace);
    schema.Optional("flat", &LineRenderer::flat);
    schema.Optional("jitter", &LineRenderer::jitter);
}

void LineRenderer::OnEnable() {
    Global<LiveList<LineRenderer>>().Add(this);
}

void LineRenderer::OnDisable() {
    Global<LiveList<LineRenderer>>().Remove(this);
}

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Optional("emitting", &TrailRenderer::emitting);
    schema.Optional("time", &TrailRenderer::time);
    schema.Optional("width", &TrailRenderer::width);
    schema.Optional("tip", &TrailRenderer::tip);
    schema.Optional("color", &TrailRenderer::color);
    schema.Optional("endColor", &TrailRenderer::endColor);
    schema.Optional("sprite", &TrailRenderer::sprite);
    schema.Optional("blend", &TrailRenderer::blend);
}

void TrailRenderer::OnEnable() {
    Global<LiveList<TrailRenderer>>().Add(this);
}

void TrailRenderer::OnDisable() {
    Global<LiveList<TrailRenderer>>().Remove(this);
    // Otherwise the next enabling would join the old trail to the new place.
    Clear();
}

// Ageing comes before the new point, which therefore starts at age 0. With emitting off, the
// points that are left still age and run out.
void TrailRenderer::Advance(float seconds) {
    for (Point& point : m_points) point.age += seconds;
    std::erase_if(m_points, [this](const Point& point) { return point.age >= time; });
    if (!emitting) return;

    const Point head{transform()->position(), transform()->TransformPoint(tip.value_or(math::kZero)), 0.0f};
    // Measured at the tip, so a blade that turns about its grip still leaves a trail. After a step
    // of 0.03 nothing is added; 0.02 more the same way makes 0.05 and adds a point.
    if (m_points.empty() || glm::distance(m_points.back().tip, head.tip) >= kLeastTrailStep) m_points.push_back(head);
}

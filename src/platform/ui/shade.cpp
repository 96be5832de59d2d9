/*
 * Paints the rectangle as a stack of horizontal bands, with one pair of vertices per opacity from
 * the bottom edge up, so that neighbouring steps blend into each other.
 */
#include "platform/ui/shade.h"

void Shade::Describe(Schema<Shade>& schema) {
    schema.Inherit<Graphic>();
    schema.Optional("opacities", &Shade::m_opacities);
}

void Shade::OnPopulateMesh(VertexBuilder& builder) {
    if (m_opacities.empty()) return;
    const Rect rect = rectTransform()->rect();
    // A single step is an even shade: both edges take it.
    const size_t steps = std::max<size_t>(m_opacities.size(), 2);
    for (size_t i = 0; i < steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps - 1);
        const float y = math::Lerp(rect.min.y, rect.max.y, share);
        const Color color = Color::White().WithAlpha(m_opacities[std::min(i, m_opacities.size() - 1)]);
        builder.AddVertex({rect.min.x, y}, color);
        builder.AddVertex({rect.max.x, y}, color);
        if (i == 0) continue;
        // A row closes a band with the row below it: at i = 1 the triangles are 0, 1, 2 and 2, 1,
        // 3.
        const auto first = static_cast<uint32_t>(2 * i - 2);
        builder.AddTriangle(first, first + 1, first + 2);
        builder.AddTriangle(first + 2, first + 1, first + 3);
    }
}

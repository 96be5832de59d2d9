/*
 * Enters each enabled text in a shared list of live ones, and works out its style and the box of
 * its letters afresh at each call, so a changed text, size or pivot needs no further step.
 */
#include "platform/render/text_mesh.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"
#include "platform/ui/text_layout.h"

void TextMesh::Describe(Schema<TextMesh>& schema) {
    schema.Optional("text", &TextMesh::m_text);
    schema.Optional("fontSize", &TextMesh::m_fontSize);
    schema.Optional("color", &TextMesh::m_color);
    schema.Optional("pivot", &TextMesh::m_pivot);
    schema.Optional("sortingOrder", &TextMesh::m_sortingOrder);
}

void TextMesh::OnEnable() {
    Global<LiveList<TextMesh>>().Add(this);
}

void TextMesh::OnDisable() {
    Global<LiveList<TextMesh>>().Remove(this);
}

TextStyle TextMesh::Style() const {
    // The default font size of 4 gives 4 * 0.15 = 0.6 world units.
    return {.face = FontFace::Bold, .size = m_fontSize * kUnitsPerFontSize, .wrap = false};
}

std::array<Vector3, 4> TextMesh::Corners() const {
    const TextLayout layout = TextLayout::Of(m_text, Style());
    // The layout is centred on the origin.
    const Vector2 middle = (Vector2(0.5f) - m_pivot) * layout.extent;
    // With pivot (0.5, 0) and extent (4, 2), `middle` is (0, 1) and `half` (2, 1): the box runs
    // from (-2, 0) to (2, 2), its foot on the object.
    const Vector2 half = layout.extent / 2.0f;
    std::array<Vector3, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        // Odd corners lie right, the last two on top: corner 1 gives (1, -1), bottom right.
        const Vector2 side(corner % 2 == 0 ? -1.0f : 1.0f, corner < 2 ? -1.0f : 1.0f);
        corners[corner] = transform()->TransformPoint({middle + side * half, 0.0f});
    }
    return corners;
}

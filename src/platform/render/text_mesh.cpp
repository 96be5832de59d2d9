#include "platform/render/text_mesh.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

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

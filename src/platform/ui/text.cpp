/*
 * Serves drawing and measuring from two separate caches of the same text, so that asking for the
 * preferred size does not throw away the layout that `Paint` draws.
 */
#include "platform/ui/text.h"

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>();
    schema.Optional("text", &Text::m_text);
    schema.Optional("face", &Text::m_face);
    schema.Optional("size", &Text::m_size);
    schema.Optional("minSize", &Text::m_minSize);
    schema.Optional("align", &Text::m_align);
    schema.Optional("wrap", &Text::m_wrap);
    schema.Optional("lineSpacing", &Text::m_lineSpacing);
    schema.Optional("shade", &Text::m_shade);
    schema.Optional("outline", &Text::m_outline);
    schema.Optional("outlineColor", &Text::m_outlineColor);
}

void Text::text(std::string_view value) {
    if (m_text == value) return;
    m_text = value;
    // The cache compares style, box and font version but not the text, so a new text has to drop
    // both layouts here.
    m_shown.layout.reset();
    m_measured.layout.reset();
}

const TextLayout& Text::Cache::Get(const std::string& text, const TextStyle& wantedStyle, Vector2 wantedBox) {
    if (!layout || style != wantedStyle || box != wantedBox || fontVersion != ui::FontVersion()) {
        layout = TextLayout::Of(text, wantedStyle, wantedBox);
        style = wantedStyle;
        box = wantedBox;
        fontVersion = ui::FontVersion();
    }
    return *layout;
}

const TextLayout& Text::layout() const {
    return m_shown.Get(m_text, style(), rectTransform()->size());
}

Vector2 Text::PreferredSize(float width) const {
    TextStyle full = style();
    // With no minimum the layout is made once, at full size. The zero height of the box can then
    // only mark it as overflowing, and does not change the extent.
    full.minSize = 0.0f;
    return glm::ceil(m_measured.Get(m_text, full, {width, 0.0f}).extent);
}

void Text::Paint(Painter& painter) {
    painter.DrawText(layout(), {color(), m_shade, m_outline, m_outlineColor}, rectTransform()->rect().min);
}

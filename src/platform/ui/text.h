#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

/// Text in a rectangle; `TextLayout::Of` describes the markup. It is laid out only when it is drawn or measured after
/// a change, so setting the same text in every frame costs one comparison.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    virtual const std::string& text() const { return m_text; }
    virtual void text(std::string_view value);
    float fontSize() const { return m_size; }
    void fontSize(float value) { m_size = value; }
    void align(Align value) { m_align = value; }
    void wrap(bool value) { m_wrap = value; }
    void outlineColor(const Color& value) { m_outlineColor = value; }

    /// As it is shown in the present rectangle.
    const TextLayout& layout() const;
    /// The room that the text needs at its full size, wrapped at that width if it wraps.
    Vector2 PreferredSize(float width) const;

    void Paint(Painter& painter) override;

private:
    struct Cache {
        const TextLayout& Get(const std::string& text, const TextStyle& wantedStyle, Vector2 wantedBox);

        std::optional<TextLayout> layout;
        TextStyle style;
        Vector2 box;
        int fontVersion = 0;
    };

    TextStyle style() const { return {m_face, m_size, m_minSize, m_align, m_wrap, m_lineSpacing}; }

    std::string m_text;
    FontFace m_face = FontFace::Body;
    float m_size = 36.0f;
    float m_minSize = 0.0f;
    Align m_align = Align::Center;
    bool m_wrap = true;
    float m_lineSpacing = 1.0f;
    Color m_shade;
    float m_outline = 0.0f;
    Color m_outlineColor = Color::Black();
    mutable Cache m_shown;
    mutable Cache m_measured;
};

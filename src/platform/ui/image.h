#pragma once

#include "platform/ui/graphic.h"

/// A sprite; one with a border is stretched in nine slices. With no sprite it is a plain rectangle, except that an icon
/// (one that preserves its aspect) is then empty.
class Image : public Graphic {
public:
    /// The way in which the image appears as `fillAmount` grows. Radial fills begin at the top.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

    static void Describe(Schema<Image>& schema);

    const Asset<Sprite>& sprite() const { return m_sprite; }
    void sprite(Asset<Sprite> value);
    Fill fill() const { return m_fill; }
    void fill(Fill value);
    float fillAmount() const { return m_fillAmount; }
    void fillAmount(float value);
    void preserveAspect(bool value);
    void Flip(bool horizontally, bool vertically);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    Asset<Sprite> mainTexture() const override { return m_sprite; }

protected:
    void OnPopulateMesh(VertexBuilder& builder) override;
    Vector2 SpriteSize() const override;

private:
    Rect Box() const;
    Vector4 Border() const;
    float BorderScale() const;

    Asset<Sprite> m_sprite;
    std::optional<Vector4> m_border;  // in place of the sprite's own
    Fill m_fill = Fill::None;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

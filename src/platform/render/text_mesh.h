#pragma once

#include <array>
#include <string>

#include "platform/scene/scene_object.h"

struct TextStyle;

/// Outlined text in the world, standing on its object by its pivot and read from behind it (so turn it like the
/// camera). It is drawn sharp and over everything else in the world.
class TextMesh : public SystemComponent {
public:
    static void Describe(Schema<TextMesh>& schema);

    /// World units of height for each unit of font size.
    static constexpr float kUnitsPerFontSize = 0.15f;

    const std::string& text() const { return m_text; }
    void text(std::string_view value) { m_text = value; }
    float fontSize() const { return m_fontSize; }
    void fontSize(float value) { m_fontSize = value; }
    Color color() const { return m_color; }
    void color(const Color& value) { m_color = value; }
    /// The point of the text's box that lies on its object: (0.5, 0.5) centres it, (0.5, 0) stands it on its foot.
    Vector2 pivot() const { return m_pivot; }
    void pivot(const Vector2& value) { m_pivot = value; }
    /// A higher one is drawn over a lower one.
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int value) { m_sortingOrder = value; }

    /// How its letters are set, in world units.
    TextStyle Style() const;
    /// The corners of the box that its letters fill, in the world: bottom left, bottom right, top left, top right.
    std::array<Vector3, 4> Corners() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string m_text;
    float m_fontSize = 4.0f;
    Color m_color;
    Vector2 m_pivot{0.5f, 0.5f};
    int m_sortingOrder = 0;
};

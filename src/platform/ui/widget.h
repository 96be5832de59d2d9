#pragma once

#include <vector>

#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_object.h"

class Graphic;

// clang-format off
enum class Align {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 AlignFraction(Align align) {
    const int index = static_cast<int>(align);
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

/// What an interface object takes over from those above it.
struct Appearance {
    Color tint;
    float grey = 0.0f;
    Rect clip{{0, 0}, {kScreenWidth, kScreenHeight}};
    float zoom = 1.0f;  // with `shift`, moves screen points for drawing only
    Vector2 shift;
    bool takesTouches = true;
    bool interactable = true;
};

/// Base of the toolkit's components that have a say in how their object and its descendants appear.
class Widget : public SystemComponent {
public:
    virtual void Affect(Appearance& /*appearance*/) const {}
    void Validate() const override;
};

/// The top of a tree of interface objects; nothing outside a canvas is drawn or touched. Within a canvas, later objects
/// lie above earlier ones. A canvas inside another is sorted on its own.
class Canvas : public Widget {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Higher lies above.
    int sortOrder() const { return m_sortOrder; }
    void sortOrder(int value) { m_sortOrder = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_sortOrder = 0;
};

/// Fades its object with all descendants, and can keep touches from them.
class CanvasGroup : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha() const { return m_alpha; }
    void alpha(float value) { m_alpha = math::Clamp01(value); }
    /// While false, the buttons and sliders in the group still catch touches but do nothing.
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    /// While false, touches pass through the group.
    bool blocksTouches() const { return m_blocksTouches; }
    void blocksTouches(bool value) { m_blocksTouches = value; }

    void Affect(Appearance& appearance) const override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksTouches = true;
};

/// Cuts its object and all descendants off at its rectangle, for the eye and for touches.
class RectClip : public Widget {
public:
    void Affect(Appearance& appearance) const override;
};

namespace ui {

/// An active interface object. The pointers hold until game code next runs.
struct Element {
    SceneObject* object;
    Appearance appearance;
};

/// Every active object under an enabled canvas, from the back to the front.
void CollectElements(std::vector<Element>& elements);
/// Nothing for an object that is inactive or under no enabled canvas.
std::optional<Appearance> AppearanceOf(Ref<SceneObject> object);

/// Registers the toolkit's components and adds its systems to the frame.
void Install(ComponentRegistry& registry);

}  // namespace ui

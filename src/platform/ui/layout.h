#pragma once

#include "platform/ui/widget.h"

/// The sides of its own rectangle that a layout sizes to its contents.
enum class Fit { None, Width, Height, Both };

/// Sizes or places rectangles at the end of every frame.
class Layout : public Widget {
public:
    static void Describe(Schema<Layout>& schema);

    /// First, from the outermost layout inwards.
    virtual void SizeChildren() {}
    /// Then from the innermost outwards.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool Fits(int axis) const { return m_fit == Fit::Both || m_fit == (axis == 0 ? Fit::Width : Fit::Height); }
    void FitTo(Vector2 contents);

private:
    Fit m_fit = Fit::None;
};

/// Sizes its rectangle to the `Text` beside it.
class TextFitter : public Layout {
public:
    static void Describe(Schema<TextFitter>& schema);

    void Arrange() override;
    void Validate() const override;

private:
    float m_maxWidth = kScreenWidth;
};

/// Keeps its object out of its parent's layout.
class IgnoreLayout : public Widget {};

/// Places the active children in sibling order.
class LayoutGroup : public Layout {
public:
    static void Describe(Schema<LayoutGroup>& schema);

protected:
    const std::vector<RectTransform*>& Items();
    /// The rectangle within the padding.
    Rect Inner() const;
    /// Fits the rectangle to contents of that size, and returns where they lie.
    Rect PlaceContents(Vector2 contents);
    static void PlaceItem(RectTransform& item, Vector2 lowerLeft);

    Vector2 m_spacing;
    Align m_align = Align::Center;

private:
    Vector4 m_padding;                    // left, bottom, right, top
    std::vector<RectTransform*> m_items;  // valid within one call; kept for its memory
};

class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema<LineLayout>& schema);

    void SizeChildren() override;
    void Arrange() override;

protected:
    explicit LineLayout(int axis) : m_axis(axis) {}

private:
    int m_axis;
    bool m_stretch = false;  // children fill the line's breadth
    bool m_share = false;    // children share the line's length equally
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells in rows, from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    void SizeChildren() override;
    void Arrange() override;
    void Validate() const override;

private:
    Vector2 m_cell{100.0f};
    int m_columns = 0;  // 0: as many as fit
};

namespace ui {

/// Carries out every layout now, for code that needs the result before the frame ends.
void UpdateLayouts();

}  // namespace ui

/*
 * Sizes and places interface objects in two passes over the live layouts. UpdateLayouts runs
 * SizeChildren from the root downwards, so a parent has settled its children's sizes before they
 * divide their own room, and then Arrange from the leaves upwards, so a group measures children
 * that have already fitted themselves. Within Arrange a group collects its items, adds up their
 * extent, lets PlaceContents fit the rectangle and align the block, and then moves the items.
 */
#include "platform/ui/layout.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"
#include "platform/ui/text.h"

namespace {

constexpr float kNegligible = 0.01f;  // pixels

struct LayoutOrder {
    struct Entry {
        int depth;
        int id;
        Layout* layout;
        // Compares the fields in the order of declaration: depth decides, and the id settles ties,
        // so layouts at one depth keep a steady order.
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Entry> entries;
};

bool Differ(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) > kNegligible || std::abs(a.y - b.y) > kNegligible;
}

void Resize(RectTransform& transform, Vector2 size) {
    // Differences of up to a hundredth of a pixel are ignored, so a settled layout does not write
    // its sizes again through rounding.
    if (Differ(transform.size(), size)) transform.size(size);
}

/// Keeps the item's size, but no longer in step with its parent's on that axis.
void Unstretch(RectTransform& item, int axis) {
    Vector2 max = item.layout().anchorMax;
    if (max[axis] == item.layout().anchorMin[axis]) return;
    // Read before the anchors change, because the size of a stretched item depends on them, and
    // put back afterwards.
    const Vector2 size = item.size();
    max[axis] = item.layout().anchorMin[axis];
    item.SetAnchors(item.layout().anchorMin, max);
    item.size(size);
}

}  // namespace

void ui::UpdateLayouts() {
    std::vector<LayoutOrder::Entry>& order = Global<LayoutOrder>().entries;
    order.clear();
    Global<LiveList<Layout>>().ForEach([&](Layout& layout) {
        int depth = 0;
        for (Ref<Transform> at = layout.transform()->parent(); at; at = at->parent()) ++depth;
        order.push_back({depth, layout.id(), &layout});
    });
    std::sort(order.begin(), order.end());

    for (const auto& entry : order) Guarded(entry.layout, [&] { entry.layout->SizeChildren(); });
    std::reverse(order.begin(), order.end());
    for (const auto& entry : order) Guarded(entry.layout, [&] { entry.layout->Arrange(); });
}

void Layout::Describe(Schema<Layout>& schema) {
    schema.Optional("fit", &Layout::m_fit);
}

void Layout::OnEnable() {
    Global<LiveList<Layout>>().Add(this);
}

void Layout::OnDisable() {
    Global<LiveList<Layout>>().Remove(this);
}

void Layout::FitTo(Vector2 contents) {
    RectTransform& own = *rectTransform();
    // The mask picks per axis: the contents where the layout fits itself to them, its present size
    // elsewhere.
    Resize(own, glm::mix(own.size(), contents, glm::bvec2(Fits(0), Fits(1))));
}

void TextFitter::Describe(Schema<TextFitter>& schema) {
    schema.Inherit<Layout>();
    schema.Optional("maxWidth", &TextFitter::m_maxWidth);
}

void TextFitter::Validate() const {
    Widget::Validate();
    // Arrange uses the Text without checking for it and relies on this rule.
    if (!GetComponent<Text>()) Reject("a TextFitter needs a Text beside it");
}

void TextFitter::Arrange() {
    // A fitter that sets its own width measures the text against the limit; otherwise the text has
    // to wrap at the width that the rectangle already has.
    const Vector2 wanted = GetComponent<Text>()->PreferredSize(Fits(0) ? m_maxWidth : rectTransform()->size().x);
    FitTo({std::min(wanted.x, m_maxWidth), wanted.y});
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Inherit<Layout>();
    schema.Optional("padding", &LayoutGroup::m_padding);
    schema.Optional("spacing", &LayoutGroup::m_spacing);
    schema.Optional("align", &LayoutGroup::m_align);
}

const std::vector<RectTransform*>& LayoutGroup::Items() {
    // The same vector is refilled on each call, and PlaceContents reads it too, so Items must run
    // first in every Arrange.
    m_items.clear();
    for (const Transform* child : transform()->children()) {
        const SceneObject& item = *child->object();
        if (item.activeSelf() && item.rectTransform() && !item.FindComponent<IgnoreLayout>()) {
            m_items.push_back(item.rectTransform().get());
        }
    }
    return m_items;
}

Rect LayoutGroup::Inner() const {
    const Rect rect = rectTransform()->rect();
    return {rect.min + Vector2(m_padding.x, m_padding.y), rect.max - Vector2(m_padding.z, m_padding.w)};
}

Rect LayoutGroup::PlaceContents(Vector2 contents) {
    // An item that grew with a rectangle which grows with its items would never stop.
    for (const int axis : {0, 1}) {
        if (!Fits(axis)) continue;
        for (RectTransform* item : m_items) Unstretch(*item, axis);
    }
    FitTo(contents + Vector2(m_padding.x + m_padding.z, m_padding.y + m_padding.w));
    // Taken only after FitTo, which may just have changed the rectangle.
    const Rect inner = Inner();
    // Contents of 200 in a room of 300 at a fraction of 0.5 begin 50 in. Contents that are too
    // large give a negative offset and spill over: 400 in 300 begins at -50.
    const Vector2 lowerLeft = inner.min + (inner.size() - contents) * AlignFraction(m_align);
    return {lowerLeft, lowerLeft + contents};
}

void LayoutGroup::PlaceItem(RectTransform& item, Vector2 lowerLeft) {
    // The item's present corner in the space of its parent. Moving by the difference to the wanted
    // corner leaves pivot and anchors as they are.
    const Vector2 now = Vector2(item.localPosition()) + item.rect().min;
    if (Differ(now, lowerLeft)) item.anchoredPosition(item.anchoredPosition() + lowerLeft - now);
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Inherit<LayoutGroup>();
    schema.Optional("stretch", &LineLayout::m_stretch);
    schema.Optional("share", &LineLayout::m_share);
}

void LineLayout::SizeChildren() {
    if (!m_stretch && !m_share) return;
    const std::vector<RectTransform*>& items = Items();
    const Vector2 room = Inner().size();
    for (RectTransform* item : items) {
        Vector2 size = item->size();
        if (m_stretch) size[1 - m_axis] = room[1 - m_axis];
        // One spacing is added because n items have only n - 1 gaps: a room of 320 with spacing 10
        // and three items gives 330 / 3 - 10 = 100 each, and 3 * 100 + 2 * 10 = 320.
        if (m_share) size[m_axis] = (room[m_axis] + m_spacing[m_axis]) / items.size() - m_spacing[m_axis];
        Resize(*item, size);
    }
}

void LineLayout::Arrange() {
    const std::vector<RectTransform*>& items = Items();
    const int across = 1 - m_axis;
    Vector2 contents;
    for (const RectTransform* item : items) {
        // The first item brings no spacing, so two items of 50 with spacing 10 measure 110.
        contents[m_axis] += item->size()[m_axis] + (item == items.front() ? 0.0f : m_spacing[m_axis]);
        contents[across] = std::max(contents[across], item->size()[across]);
    }

    const Rect area = PlaceContents(contents);
    float travelled = 0.0f;
    for (RectTransform* item : items) {
        const Vector2 size = item->size();
        Vector2 lowerLeft = area.min + (contents - size) * AlignFraction(m_align);
        // Columns run down from the top while y grows upwards. With the top at 100 and spacing 5,
        // an item 30 high goes to 70, and the next, 20 high, to 100 - 35 - 20 = 45.
        lowerLeft[m_axis] = m_axis == 0 ? area.min.x + travelled : area.max.y - travelled - size.y;
        PlaceItem(*item, lowerLeft);
        travelled += size[m_axis] + m_spacing[m_axis];
    }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<LayoutGroup>();
    schema.Required("cell", &GridLayout::m_cell);
    schema.Optional("columns", &GridLayout::m_columns);
}

void GridLayout::Validate() const {
    Widget::Validate();
    if (m_cell.x <= 0.0f || m_cell.y <= 0.0f) Reject("`cell` must be larger than nothing");
}

void GridLayout::SizeChildren() {
    for (RectTransform* item : Items()) Resize(*item, m_cell);
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*>& items = Items();
    const int count = static_cast<int>(items.size());
    // At least 1, so a negative spacing that eats up the cell cannot lead to a division by zero
    // below.
    const Vector2 pitch = glm::max(m_cell + m_spacing, 1.0f);
    // The last column needs no spacing after it, so one is added to the room: (320 + 10) / 110
    // gives 3 columns. The small extra keeps rounding from losing a column that just fits.
    const int fitting = static_cast<int>((Inner().size().x + m_spacing.x + kNegligible) / pitch.x);
    const int columns = m_columns > 0 ? m_columns : std::max(1, fitting);
    // Rounds up: 7 items in 3 columns take 9 / 3 = 3 rows, and no items take none.
    const int rows = (count + columns - 1) / columns;

    // Takes off the spacing after the last column and row. Without items the height would be minus
    // one spacing, which the maximum turns into 0.
    const Rect area = PlaceContents(glm::max(Vector2(columns, rows) * pitch - m_spacing, 0.0f));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;  // rows fill from the top
        // With 3 columns, item 4 lands in row 1, column 1. The cell's height is subtracted because
        // the position is that of the lower left corner.
        PlaceItem(*items[i], {area.min.x + (i % columns) * pitch.x, area.max.y - m_cell.y - row * pitch.y});
    }
}

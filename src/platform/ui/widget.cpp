/*
 * Works out which interface objects are shown, in what order and with what look. Appearance flows
 * from the root downwards, and the active widgets on each object alter it before it passes to the
 * children. `CollectElements` walks whole canvases for a frame, while `AppearanceOf` answers for a
 * single object by climbing its parents.
 */
#include "platform/ui/widget.h"

#include "platform/core/process_state.h"
#include "platform/scene/live_list.h"

namespace {

void TakeOver(const SceneObject& object, Appearance& appearance) {
    for (const Component* component : object.components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (widget && widget->isActiveAndEnabled()) widget->Affect(appearance);
    }
}

// The appearance is taken by value, so what a child changes reaches its own descendants but not
// its siblings.
void Collect(SceneObject& object, Appearance appearance, std::vector<ui::Element>& elements) {
    TakeOver(object, appearance);
    if (object.rectTransform()) elements.push_back({&object, appearance});
    for (const Transform* child : object.transform()->children()) {
        SceneObject& below = *child->object();
        // A canvas further down is left to its own turn in `CollectElements`; walking it here as
        // well would list its objects twice.
        if (below.activeInHierarchy() && !below.FindComponent<Canvas>()) Collect(below, appearance, elements);
    }
}

/// What the object inherits, before its own widgets have their say.
Appearance Inherited(const SceneObject& object) {
    const Ref<Transform> parent = object.transform()->parent();
    if (!parent) return {};
    Appearance appearance = Inherited(*parent->object());
    TakeOver(*parent->object(), appearance);
    return appearance;
}

std::vector<int> TreePosition(Ref<Transform> transform) {
    std::vector<int> indices;
    // Indices run from the root down and compare like words: {0, 2} sorts before {0, 2, 1}, and
    // that before {1}. A nested canvas thus lies above the one around it when their sort orders
    // are equal.
    for (; transform; transform = transform->parent()) indices.insert(indices.begin(), transform->siblingIndex());
    return indices;
}

}  // namespace

void Widget::Validate() const {
    if (!rectTransform()) Reject("an interface component needs an object with a `rect`");
}

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Optional("sortOrder", &Canvas::m_sortOrder);
}

void Canvas::OnEnable() {
    Global<LiveList<Canvas>>().Add(this);
}

void Canvas::OnDisable() {
    Global<LiveList<Canvas>>().Remove(this);
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Optional("alpha", &CanvasGroup::m_alpha);
    schema.Optional("interactable", &CanvasGroup::m_interactable);
    schema.Optional("blocksTouches", &CanvasGroup::m_blocksTouches);
}

void CanvasGroup::Affect(Appearance& appearance) const {
    appearance.tint.a *= m_alpha;
    // Flags can only be switched off on the way down, so a group cannot re-enable what one above
    // it disabled.
    appearance.interactable &= m_interactable;
    appearance.takesTouches &= m_blocksTouches;
}

void RectClip::Affect(Appearance& appearance) const {
    const Rect own = rectTransform()->screenRect();
    // Nested clips intersect. Where they do not overlap, `min` ends up beyond `max`.
    appearance.clip = {glm::max(appearance.clip.min, own.min), glm::min(appearance.clip.max, own.max)};
}

void ui::CollectElements(std::vector<Element>& elements) {
    std::vector<Canvas*> canvases;
    Global<LiveList<Canvas>>().ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder() != b->sortOrder()) return a->sortOrder() < b->sortOrder();
        return TreePosition(a->transform()) < TreePosition(b->transform());
    });

    elements.clear();
    // A nested canvas is sorted on its own but still fades and clips with the objects above it,
    // hence the inherited start.
    for (const Canvas* canvas : canvases) Collect(*canvas->object(), Inherited(*canvas->object()), elements);
}

std::optional<Appearance> ui::AppearanceOf(Ref<SceneObject> object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    Appearance appearance = Inherited(*object);
    TakeOver(*object, appearance);
    return appearance;
}

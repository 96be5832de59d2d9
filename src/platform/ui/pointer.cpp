#include "platform/ui/pointer.h"

#include "platform/core/process_state.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

void PointerRelay::Describe(Schema<PointerRelay>& schema) {
    schema.Optional("onDown", &PointerRelay::m_onDown);
    schema.Optional("onUp", &PointerRelay::m_onUp);
    schema.Optional("onClick", &PointerRelay::m_onClick);
    schema.Optional("onExit", &PointerRelay::m_onExit);
    schema.Optional("onBeginDrag", &PointerRelay::m_onBeginDrag);
    schema.Optional("onDrag", &PointerRelay::m_onDrag);
    schema.Optional("onEndDrag", &PointerRelay::m_onEndDrag);
    schema.Optional("takesHeldDrag", &PointerRelay::m_takesHeldDrag);
}

namespace ui {
namespace {

constexpr float kPixelsPerWheelNotch = 140.0f;

/// A finger that is down.
struct Grip {
    Vector2 pressPosition;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool inside = true;
    bool dragging = false;
    bool reached = false;  // pressed a control's margin, and drags what lies beneath it
};

/// Where a touch lands: `target` takes it, `beneath` is what its point lies on. They differ where the point lies in the
/// margin of a small control, which then takes the tap while a drag goes to what lies beneath.
struct Hit {
    Ref<SceneObject> target;
    Ref<SceneObject> beneath;
};

struct Pointers {
    std::map<int, Grip> grips;
    PointerEvent current;
};

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const Component* component) {
        const auto* handler = dynamic_cast<const Handler*>(component);
        if (!handler || !component->isActiveAndEnabled()) return false;
        if constexpr (std::same_as<Handler, DragHandler>) return handler->WantsDrag();
        return true;
    });
}

template <class Handler>
Ref<SceneObject> NearestHandler(Ref<SceneObject> hit) {
    for (Ref<Transform> at = hit ? hit->transform() : nullptr; at; at = at->parent()) {
        if (Handles<Handler>(*at->object())) return at->object();
    }
    return nullptr;
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*message)(const PointerEvent&)) {
    if (!object) return;
    object->Send([message](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.isActiveAndEnabled()) (handler->*message)(CurrentPointer());
    });
}

bool CatchesTouches(const SceneObject& object) {
    const Graphic* graphic = object.FindComponent<Graphic>();
    return (graphic && graphic->isActiveAndEnabled() && graphic->blocksTouches()) || Handles<PointerHandler>(object) ||
           Handles<DragHandler>(object);
}

bool Covers(const RectTransform& transform, Vector2 point) {
    const Vector3 scale = transform.worldScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    // Undone in the plane, because interface objects are often scaled to no depth.
    const Matrix4& matrix = transform.localToWorld();
    return transform.rect().Contains(glm::inverse(glm::mat2(matrix)) * (point - Vector2(matrix[3])));
}

bool IsControl(const SceneObject& object) {
    const auto* button = object.FindComponent<Button>();
    const auto* slider = object.FindComponent<Slider>();
    return (button && button->isActiveAndEnabled()) || (slider && slider->isActiveAndEnabled());
}

/// The rectangle within which a control answers a finger: its own box, widened about its centre to a finger's size.
/// Nothing for a control that has shrunk to no area.
std::optional<Rect> Reach(const RectTransform& transform) {
    const Rect box = transform.screenRect();
    if (box.size().x <= 0.0f || box.size().y <= 0.0f) return std::nullopt;
    const Vector2 half = glm::max(box.size(), Vector2(kMinimumTouchSize)) * 0.5f;
    return Rect{box.center() - half, box.center() + half};
}

float DistanceTo(const Rect& rect, Vector2 point) {
    return glm::length(glm::max(glm::max(rect.min - point, point - rect.max), Vector2(0.0f)));
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Hit Find(Vector2 screenPoint) {
    std::vector<Element> elements;
    CollectElements(elements);
    Ref<SceneObject> beneath;
    const SceneObject* reached = nullptr;
    Rect reachedBox;
    float nearest = std::numeric_limits<float>::infinity();
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (!element->appearance.takesTouches || !element->appearance.clip.Contains(screenPoint)) continue;
        const RectTransform& transform = *element->object->rectTransform();
        if (Covers(transform, screenPoint) && CatchesTouches(*element->object)) {
            beneath = element->object;
            break;
        }
        // Only controls above what the point lies on reach out for it, so that a popup's cover keeps them all off.
        if (!element->appearance.interactable || !IsControl(*element->object)) continue;
        const std::optional<Rect> reach = Reach(transform);
        if (!reach || !reach->Contains(screenPoint)) continue;
        const Rect box = transform.screenRect();
        // The nearest box wins; on a tie, the one in front.
        if (const float distance = DistanceTo(box, screenPoint); distance < nearest) {
            nearest = distance;
            reached = element->object;
            reachedBox = box;
        }
    }
    if (!reached) return {beneath, beneath};
    // A control's own rectangle keeps its touches from a neighbour's margin; one that lies wholly behind the smaller
    // control, as a card behind its close button, is no neighbour.
    const Ref<SceneObject> owner = NearestHandler<PointerHandler>(beneath);
    if (owner && IsControl(*owner) && !Contains(owner->rectTransform()->screenRect(), reachedBox)) {
        return {beneath, beneath};
    }
    return {reached, beneath};
}

/// A finger that lands on a black bar beside the picture touches the picture's nearest edge, so that a drag begun there
/// walks as one begun on the picture does. Where it is stays true, for the way it then moves.
Vector2 OnPicture(Vector2 point) {
    return glm::clamp(point, Vector2(0.0f), Vector2(kScreenWidth, kScreenHeight));
}

/// What drags from a touch at the hit: what it lands on, or where that is a control's margin and the control does not
/// drag, what lies beneath, so that a drag begun beside a button over the play area still walks.
Ref<SceneObject> DraggedAt(const Hit& hit, bool& reached) {
    const Ref<SceneObject> dragged = NearestHandler<DragHandler>(hit.target);
    reached = !dragged && hit.target != hit.beneath;
    return reached ? NearestHandler<DragHandler>(hit.beneath) : dragged;
}

Grip Press(Vector2 position) {
    const Hit hit = Find(OnPicture(position));
    Grip grip{position};
    if (!hit.target || !AppearanceOf(hit.target)->interactable) return grip;
    grip.pressed = NearestHandler<PointerHandler>(hit.target);
    grip.dragged = DraggedAt(hit, grip.reached);
    Send(grip.pressed, &PointerHandler::OnPointerDown);
    return grip;
}

bool IsOver(const Grip& grip, Vector2 position) {
    // Where the press counted, the lift counts too: a tap on a black bar is a tap on the picture's edge.
    return grip.pressed && NearestHandler<PointerHandler>(HitTest(OnPicture(position))) == grip.pressed;
}

/// A line, a card and the stick beneath them: one drag can close the first two and walk.
constexpr int kMostHandOvers = 4;

bool TakesHeldDrag(const SceneObject& object) {
    return std::ranges::any_of(object.components(), [](const Component* component) {
        const auto* handler = dynamic_cast<const DragHandler*>(component);
        return handler && component->isActiveAndEnabled() && handler->WantsDrag() && handler->TakesHeldDrag();
    });
}

/// Gives the drag to `taker` and, while what takes it goes away at its start, on to what lies beneath. Those beneath
/// are pressed as the finger was; a taker that comes up under a finger long down is not, so that it counts neither a
/// press nor a flick that the finger never made on it.
void BeginDragOn(Grip& grip, Ref<SceneObject> taker, bool pressesTaker) {
    for (int handOvers = 0; handOvers < kMostHandOvers; ++handOvers) {
        grip.dragged = taker;
        const Hit hit = Find(OnPicture(grip.pressPosition));
        grip.pressed = taker ? NearestHandler<PointerHandler>(grip.reached ? hit.beneath : hit.target) : nullptr;
        if (grip.pressed != grip.dragged || (handOvers == 0 && !pressesTaker)) grip.pressed = nullptr;
        Send(grip.pressed, &PointerHandler::OnPointerDown);
        Send(grip.dragged, &DragHandler::OnBeginDrag);
        if (!grip.dragged || grip.dragged->activeInHierarchy()) return;
        taker = DraggedAt(Find(OnPicture(grip.pressPosition)), grip.reached);
    }
}

void HandOver(Grip& grip) {
    BeginDragOn(grip, DraggedAt(Find(OnPicture(grip.pressPosition)), grip.reached), true);
}

/// A drag whose object went away while the finger stayed down goes on with what comes up beneath it, where that asks
/// for this very drag.
void TakeUpHeld(Grip& grip) {
    bool reached = false;
    const Ref<SceneObject> beneath = DraggedAt(Find(OnPicture(grip.pressPosition)), reached);
    if (!beneath || !TakesHeldDrag(*beneath)) return;
    grip.reached = reached;
    BeginDragOn(grip, beneath, false);
}

void Move(Grip& grip, Vector2 position) {
    if (grip.dragged && !grip.dragging && glm::distance(position, grip.pressPosition) > kDragThreshold) {
        grip.dragging = true;
        if (grip.pressed != grip.dragged) Send(std::exchange(grip.pressed, nullptr), &PointerHandler::OnPointerUp);
        // What lay beneath a control's margin is pressed now, as if the finger had landed on it.
        if (grip.reached && grip.dragged && Handles<PointerHandler>(*grip.dragged)) {
            grip.pressed = grip.dragged;
            Send(grip.pressed, &PointerHandler::OnPointerDown);
        }
        Send(grip.dragged, &DragHandler::OnBeginDrag);
        // What took the drag went away at its start, as a lesson does that closes on the gesture it teaches:
        // what lay beneath takes the same drag on, so that the gesture also does what it taught.
        if (grip.dragged && !grip.dragged->activeInHierarchy()) HandOver(grip);
    } else if (grip.dragging && !grip.dragged) {
        TakeUpHeld(grip);
    }
    if (grip.dragging) Send(grip.dragged, &DragHandler::OnDrag);
    if (IsOver(grip, position) != grip.inside) {
        grip.inside = !grip.inside;
        Send(grip.pressed, grip.inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
    }
}

void Release(const Grip& grip, Vector2 position) {
    const bool clicks = !grip.dragging && IsOver(grip, position);
    Send(grip.pressed, &PointerHandler::OnPointerUp);
    if (clicks) Send(grip.pressed, &PointerHandler::OnPointerClick);
    if (grip.dragging) Send(grip.dragged, &DragHandler::OnEndDrag);
}

void ScrollByWheel() {
    const Ref<SceneObject> hit = HitTest(input::mousePosition());
    if (const Ref<ScrollView> view = hit ? hit->GetComponentInParent<ScrollView>() : nullptr) {
        view->offset(view->offset() - input::wheel() * kPixelsPerWheelNotch);
    }
}

}  // namespace

const PointerEvent& CurrentPointer() {
    return Global<Pointers>().current;
}

bool CurrentPointerOn(const RectTransform& transform) {
    const Vector2 point = OnPicture(CurrentPointer().position);
    const std::optional<Rect> reach = Reach(transform);
    return Covers(transform, point) || (reach && reach->Contains(point));
}

Ref<SceneObject> HitTest(Vector2 screenPoint) {
    return Find(screenPoint).target;
}

void DispatchTouches() {
    Pointers& pointers = Global<Pointers>();
    for (const Touch& touch : input::touches()) {
        Grip& grip = pointers.grips[touch.finger];
        // An object that was hidden under the finger is done with it, even if it comes back.
        if (grip.pressed && !grip.pressed->activeInHierarchy()) grip.pressed = nullptr;
        if (grip.dragged && !grip.dragged->activeInHierarchy()) grip.dragged = nullptr;
        if (touch.phase == TouchPhase::Stationary) continue;

        const bool began = touch.phase == TouchPhase::Began;
        pointers.current = {touch.finger, touch.position, touch.delta, began ? touch.position : grip.pressPosition};
        if (began) grip = Press(touch.position);
        if (touch.delta != Vector2()) Move(grip, touch.position);
        if (touch.phase == TouchPhase::Ended) {
            Release(grip, touch.position);
            pointers.grips.erase(touch.finger);
        }
    }
    if (input::wheel() != 0.0f) ScrollByWheel();
}

}  // namespace ui

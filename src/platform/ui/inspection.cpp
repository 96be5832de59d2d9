/*
 * Finds objects by name and tells whether a player could see and tap them. FindAll narrows the
 * active tree part by part, and FindForTouch chooses among its matches by WhyNotTappable first and
 * IsShown second. WhyNotTappable itself starts from IsShown and then tests the point that
 * ScreenPoint gives, so a caller who touches that point gets what was judged. No results are kept
 * here between calls.
 */
#include "platform/ui/inspection.h"

#include <charconv>

#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"

namespace ui {
namespace {

constexpr float kFaintest = 0.02f;

void CollectNamed(const Transform& parent, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    for (const Transform* child : parent.children()) {
        if (!child->object()->activeInHierarchy()) continue;
        // When matches of one part lie inside each other, the next part is reached through both,
        // so objects already found are skipped. The search still goes on below a match.
        if (child->name() == name && std::ranges::count(found, child->object()) == 0) found.push_back(child->object());
        CollectNamed(*child, name, found);
    }
}

}  // namespace

std::vector<Ref<SceneObject>> FindAll(std::string_view name) {
    // Matching begins with the children of these, so a root is not found by its own name; an empty
    // name has no parts and returns the roots.
    std::vector<Ref<SceneObject>> found = scene::Roots();
    for (const std::filesystem::path& step : std::filesystem::path(name)) {
        std::string_view part = step.native();
        std::optional<int> index;
        if (const size_t open = part.rfind('['); open != part.npos && part.ends_with(']')) {
            // In "Slot[2]" the bracket is at 4 of 7 characters, which leaves 7 - 4 - 2 = 1 digit.
            const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
            int number = -1;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error == std::errc() && end == digits.data() + digits.size()) index = number;
            part = part.substr(0, open);
        }
        std::vector<Ref<SceneObject>> below;
        for (const Ref<SceneObject>& parent : found) CollectNamed(*parent->transform(), part, below);
        // The index counts over all parents together: "Row/Slot[2]" is the third Slot of all the
        // rows, not the third in each.
        if (index && (*index < 0 || static_cast<size_t>(*index) >= below.size())) return {};
        found = index ? std::vector{below[static_cast<size_t>(*index)]} : below;
    }
    return found;
}

Ref<SceneObject> FindForTouch(std::string_view name) {
    const std::vector<Ref<SceneObject>> all = FindAll(name);
    // A single match is returned unchecked, even if it is hidden.
    if (all.size() <= 1) return all.empty() ? Ref<SceneObject>() : all.front();
    auto best = std::ranges::find_if(all, [](Ref<SceneObject> object) { return WhyNotTappable(object).empty(); });
    if (best == all.end()) best = std::ranges::find_if(all, IsShown);
    return best == all.end() ? all.front() : *best;
}

bool IsShown(Ref<SceneObject> object) {
    if (!object->rectTransform()) return object->activeInHierarchy();
    const std::optional<Appearance> appearance = ui::AppearanceOf(object);
    if (!appearance || appearance->tint.a < kFaintest) return false;
    const Vector3 scale = object->transform()->worldScale();
    const Rect box = object->rectTransform()->screenRect();
    // Negative where the two lie apart: a box of 0..10 and a clip of 20..40 give 10 - 20 = -10.
    // Zero passes, so an object without size can still count as shown.
    const Vector2 seen = glm::min(box.max, appearance->clip.max) - glm::max(box.min, appearance->clip.min);
    return scale.x != 0.0f && scale.y != 0.0f && seen.x >= 0.0f && seen.y >= 0.0f;
}

Vector2 ScreenPoint(Ref<SceneObject> object) {
    return object->rectTransform()->screenRect().center();
}

std::string WhyNotTappable(Ref<SceneObject> object) {
    if (!object->rectTransform()) return fmt::format("{} is no part of the interface", object->path());
    const Vector2 point = ScreenPoint(object);
    // The order matters: IsShown is true for an interface object only if it has an appearance,
    // which is then dereferenced.
    if (!IsShown(object) || !ui::AppearanceOf(object)->clip.Contains(point)) {
        return fmt::format("{} is hidden", object->path());
    }
    const Ref<SceneObject> hit = ui::HitTest(point);
    // Hitting nothing at all also counts as no obstacle.
    if (!hit || hit->transform()->IsChildOf(object->transform())) return {};

    // What lies beneath the object takes the touch for it, as a button does for its label.
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);
    // An object that is not listed gets the end position, behind every listed one.
    const auto depth = [&](Ref<SceneObject> of) { return std::ranges::find(elements, of.get(), &ui::Element::object); };
    if (depth(hit) < depth(object)) return {};
    return fmt::format("{} is covered by {}", object->path(), hit->path());
}

}  // namespace ui

#include "playtest/screen.h"

#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace playtest {
namespace {

constexpr float kFaintest = 0.02f;

void CollectNamed(const Transform& parent, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    for (const Transform* child : parent.children()) {
        if (!child->object()->activeInHierarchy()) continue;
        if (child->name() == name && std::ranges::count(found, child->object()) == 0) found.push_back(child->object());
        CollectNamed(*child, name, found);
    }
}

void Describe(const SceneObject& object, int depth, std::string& out) {
    out += fmt::format("{:{}}{}", "", 2 * depth, object.name());
    if (!object.activeSelf()) {
        out += " (off)\n";
        return;
    }
    if (const Ref<RectTransform> rect = object.rectTransform()) {
        const Rect box = rect->screenRect();
        out += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", box.center().x, box.center().y, box.size().x, box.size().y);
    } else {
        const Vector3 at = object.transform()->position();
        out += fmt::format("  {:.2f},{:.2f},{:.2f}", at.x, at.y, at.z);
    }
    for (const Component* component : object.components().subspan(1)) {
        out += fmt::format(" {}{}", component->type().info.name, component->enabled() ? "" : "(off)");
    }
    if (const Text* text = object.FindComponent<Text>()) out += fmt::format(" \"{}\"", text->text());
    out += '\n';
    for (const Transform* child : object.transform()->children()) Describe(*child->object(), depth + 1, out);
}

}  // namespace

std::vector<Ref<SceneObject>> FindAll(std::string_view name) {
    std::vector<Ref<SceneObject>> found = scene::Roots();
    for (const std::filesystem::path& step : std::filesystem::path(name)) {
        std::string_view part = step.native();
        std::optional<double> index;
        if (const size_t open = part.rfind('['); open != part.npos && part.ends_with(']')) {
            index = ParseNumber(part.substr(open + 1, part.size() - open - 2));
            part = part.substr(0, open);
        }
        std::vector<Ref<SceneObject>> below;
        for (const Ref<SceneObject>& parent : found) CollectNamed(*parent->transform(), part, below);
        if (index && (*index < 0 || *index >= below.size())) return {};
        found = index ? std::vector{below[static_cast<size_t>(*index)]} : below;
    }
    return found;
}

Ref<SceneObject> Find(std::string_view name) {
    const std::vector<Ref<SceneObject>> all = FindAll(name);
    if (all.empty()) throw Failure("no active object is called {}", name);
    if (all.size() == 1) return all.front();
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
    const Vector2 seen = glm::min(box.max, appearance->clip.max) - glm::max(box.min, appearance->clip.min);
    return scale.x != 0.0f && scale.y != 0.0f && seen.x >= 0.0f && seen.y >= 0.0f;
}

Vector2 ScreenPoint(Ref<SceneObject> object) {
    return object->rectTransform()->screenRect().center();
}

std::string WhyNotTappable(Ref<SceneObject> object) {
    if (!object->rectTransform()) return fmt::format("{} is no part of the interface", object->path());
    const Vector2 point = ScreenPoint(object);
    if (!IsShown(object) || !ui::AppearanceOf(object)->clip.Contains(point)) {
        return fmt::format("{} is hidden", object->path());
    }
    const Ref<SceneObject> hit = ui::HitTest(point);
    if (!hit || hit->transform()->IsChildOf(object->transform())) return {};

    // What lies beneath the object takes the touch for it, as a button does for its label.
    std::vector<ui::Element> elements;
    ui::CollectElements(elements);
    const auto depth = [&](Ref<SceneObject> of) { return std::ranges::find(elements, of.get(), &ui::Element::object); };
    if (depth(hit) < depth(object)) return {};
    return fmt::format("{} is covered by {}", object->path(), hit->path());
}

std::string DescribeTree(Ref<SceneObject> object) {
    std::string out;
    Describe(*object, 0, out);
    return out;
}

}  // namespace playtest

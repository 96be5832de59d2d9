/*
 * Finds scene objects by name for the script's words, turning a failed search into a `Failure`,
 * and writes an object's tree as indented text.
 */
#include "playtest/screen.h"

#include "platform/scene/scene.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace playtest {
namespace {

void Describe(const SceneObject& object, int depth, std::string& out) {
    // An empty string padded to twice the depth makes the indent, so depth 2 gives four spaces.
    out += fmt::format("{:{}}{}", "", 2 * depth, object.name());
    if (!object.activeSelf()) {
        // An inactive object ends its branch: its place, components and children are left out.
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
    // The first component is left out, so the object must have at least one.
    for (const Component* component : object.components().subspan(1)) {
        out += fmt::format(" {}{}", component->type().info.name, component->enabled() ? "" : "(off)");
    }
    if (const Text* text = object.FindComponent<Text>()) out += fmt::format(" \"{}\"", text->text());
    out += '\n';
    for (const Transform* child : object.transform()->children()) Describe(*child->object(), depth + 1, out);
}

}  // namespace

Ref<SceneObject> Find(std::string_view name) {
    const Ref<SceneObject> found = ui::FindForTouch(name);
    if (!found) throw Failure("no active object is called {}", name);
    return found;
}

std::string DescribeTree(Ref<SceneObject> object) {
    std::string out;
    Describe(*object, 0, out);
    return out;
}

}  // namespace playtest

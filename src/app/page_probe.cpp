#include "app/page_probe.h"

#include "platform/content/scenes.h"
#include "platform/render/camera.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"

namespace page_probe {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            quoted += fmt::format("\\u{:04x}", c);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

}  // namespace

std::string Scene() {
    return Quoted(scene::Active().name());
}

std::string Find(std::string_view name) {
    const Ref<SceneObject> object = ui::FindForTouch(name);
    if (!object) return "null";
    const std::string why = ui::WhyNotTappable(object);
    const Vector2 point = object->rectTransform() ? ui::ScreenPoint(object) : Vector2();
    std::string found = fmt::format(R"({{"shown": {}, "tappable": {}, "why": {}, "x": {:.1f}, "y": {:.1f})",
                                    ui::IsShown(object), why.empty(), Quoted(why), point.x, point.y);
    if (const Text* text = object->FindComponent<Text>()) found += fmt::format(R"(, "text": {})", Quoted(text->text()));
    return found + "}";
}

std::string Tagged(std::string_view tag) {
    const Ref<Camera> camera = Camera::Main();
    std::vector<std::string> seen;
    for (const Ref<SceneObject>& object : camera ? scene::FindAllWithTag(tag) : std::vector<Ref<SceneObject>>()) {
        const Vector3 point = camera->WorldToScreenPoint(object->transform()->position());
        if (point.z <= 0.0f) continue;
        seen.push_back(
            fmt::format(R"({{"name": {}, "x": {:.1f}, "y": {:.1f}}})", Quoted(object->name()), point.x, point.y));
    }
    return fmt::format("[{}]", fmt::join(seen, ", "));
}

}  // namespace page_probe

/*
 * Turns a template or scene document into a dormant tree of objects, and keeps the trees of
 * templates for later requests. A document is expanded into a blueprint, from which the builder
 * creates the objects with their components and then reads the waiting fields. A reference in
 * those fields is either a path within the tree or the address of another template, which is
 * loaded through the same cache while the first is still being built. Scene trees bypass the
 * cache, so each request for one builds anew.
 */
#include "platform/content/templates.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/content/assets.h"
#include "platform/content/blueprint.h"
#include "platform/content/document.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace content {
namespace {

// The search is part of the key, so one address asked for with two different searches has two
// entries.
struct TemplateCache {
    std::map<std::pair<Search, std::string>, Ref<SceneObject>> byAddress;
};

/// Builds in two steps: first all objects and components, then their fields, which may point at any of them.
class TreeBuilder final : public ReadContext {
public:
    /// `root` is set before any field is read, so that two templates may refer to each other.
    void Build(const Blueprint& blueprint, Ref<SceneObject>& root) {
        try {
            Create(blueprint, World::Get().dormant());
            root = m_root;
            for (const auto& [component, fields] : m_unread) {
                // Relative paths in the fields start from this transform, so it has to change
                // before each component is read.
                m_reader = component->transform();
                component->type().info.Read(static_cast<Tracked*>(component), fields, *this);
            }
        } catch (...) {
            // This also undoes the early hand-over of the root: the caller's reference tests false
            // once the object is gone, so a later `LoadTemplate` of the same address builds again.
            DestroyImmediate(m_root);
            throw;
        }
    }

    // The object itself is tried before its components, and of several matching components the
    // first attached wins.
    Tracked* Resolve(const Node& path, Matches matches, const std::type_info& wanted) const override {
        const Ref<SceneObject> object = Find(path);
        if (matches(*object)) return object.get();
        for (Component* component : object->components()) {
            if (matches(*component)) return component;
        }
        path.Fail(fmt::format("'{}' has no {}", path.text(), TypeName(wanted)));
    }

private:
    // Works from parent to child, so the first object created is the root of the tree. The
    // blueprint is kept by pointer and must outlive the builder's work.
    void Create(const Blueprint& blueprint, const SceneObject& parent) {
        const Node& properties = blueprint.properties;
        // An object below an interface object becomes one too, even without a 'rect' of its own.
        const bool isRect = properties["rect"] || parent.rectTransform();
        SceneObject& object = World::Get().CreateObject(blueprint.name, isRect, parent.transform().get());
        if (!m_root) m_root = &object;
        m_blueprints[&object] = &blueprint;
        object.source(blueprint.source);
        ReadProperties(object, properties);

        for (const auto& [key, fields] : blueprint.components) {
            // The part from '#' on only tells keys apart, so "Light#2" attaches a `Light` and one
            // object can carry several of a type. Without a '#', `find` gives `npos` and the whole
            // key is the type.
            const std::string_view typeName = std::string_view(key).substr(0, key.find('#'));
            const ComponentType* type = Global<ComponentRegistry>().Find(typeName);
            if (!type) fields.Fail(fmt::format("there is no component '{}'", typeName));
            // `enabled` is used up here and taken out of the fields, so the component's own reader
            // does not meet it.
            m_unread.emplace_back(&World::Get().Attach(object, *type, fields.Get("enabled", true)),
                                  Without(fields, {"enabled"}));
        }
        for (const Blueprint& child : blueprint.children) Create(child, object);
    }

    static void ReadProperties(SceneObject& object, const Node& properties) {
        object.SetActive(properties.Get("active", true));
        if (const Node& layer = properties["layer"]) object.layer(layers::Read(layer));
        if (const Node& tag = properties["tag"]) {
            if (!layers::IsTag(tag.text())) tag.Fail(fmt::format("there is no tag '{}'", tag.text()));
            object.tag(tag.text());
        }
        const Ref<Transform> transform = object.transform();
        transform->localRotation(properties.Get("rotation", Quaternion()));
        transform->localScale(properties.Get("scale", math::kOne));
        if (const Ref<RectTransform> rect = object.rectTransform()) {
            if (properties["position"]) properties["position"].Fail("an interface object is placed by its 'rect'");
            // An object that is a rect only through its parent passes an empty node here.
            rect->layout(RectTransform::Layout::Read(properties["rect"]));
        } else {
            transform->localPosition(properties.Get("position", math::kZero));
        }
    }

    Ref<SceneObject> Find(const Node& path) const {
        const std::string& text = path.text();
        // Text without a leading '.' or '/' is the address of another template, and the result is
        // that template's root.
        if (!text.starts_with('.') && !text.starts_with('/'))
            return LoadTemplate(detail::CheckedAddress(path, kTemplateKind));
        // "/Door/Handle" looks for "Door/Handle" from the root that belongs to the file in which
        // the path was written, whereas a path with a leading '.' starts at the component being
        // read.
        const Ref<Transform> found =
            text[0] == '/' ? RootOf(path.source().file)->Find(text.substr(1)) : m_reader->Find(text);
        // A path may climb out of the tree, since the root hangs below the world's dormant object;
        // such a result is refused like a missing one.
        if (!found || !found->IsChildOf(m_root->transform())) {
            path.Fail(fmt::format("there is nothing at '{}', seen from '{}'", text, m_reader->object()->path()));
        }
        return found->object();
    }

    // Climbs from the component being read and takes the nearest object that its blueprint marks
    // as a root of the file. A template nested in another thus resolves its '/' paths within
    // itself.
    Ref<Transform> RootOf(std::string_view file) const {
        for (Ref<Transform> at = m_reader; at; at = at->parent()) {
            const std::vector<std::string_view>& files = m_blueprints.at(at->object().get())->rootOfFiles;
            if (std::find(files.begin(), files.end(), file) != files.end()) return at;
        }
        return m_root->transform();
    }

    Ref<SceneObject> m_root;
    Ref<Transform> m_reader;  // of the component whose fields are being read
    std::unordered_map<const SceneObject*, const Blueprint*> m_blueprints;
    // In order of creation, so a parent's components are read before those of its children.
    std::vector<std::pair<Component*, Node>> m_unread;
};

}  // namespace

Ref<SceneObject> LoadTemplate(std::string_view address, Search search) {
    // The slot is made before the build, and `std::map` does not move its entries, so the
    // reference stays good while nested loads add theirs. A nested request with the same address
    // and search finds the root that `Build` has already put here.
    Ref<SceneObject>& root = Global<TemplateCache>().byAddress[{search, std::string(address)}];
    if (!root) {
        const AssetFile file = Require(kTemplateKind, address, search);
        const Node document = ReadDocument(file);
        Blueprint blueprint = Blueprint::Expand(document, kTemplateKind);
        // Looks at the document as written, before expansion. Without a name there,
        // "props/door.json" gives "door".
        if (!document["name"]) blueprint.name = file.path.stem().string();
        TreeBuilder().Build(blueprint, root);
    }
    return root;
}

Ref<SceneObject> BuildDormant(const Node& document, const AssetKind& kind) {
    Ref<SceneObject> root;
    TreeBuilder().Build(Blueprint::Expand(document, kind), root);
    return root;
}

}  // namespace content

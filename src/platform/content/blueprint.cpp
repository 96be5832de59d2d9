/*
 * Expands a document into a tree of objects by recursion. ExpandFile fills in a file's parameters,
 * ExpandObject first builds what the node extends, and Apply then lays the node's own properties,
 * components and children over that result. Children go back through ExpandObject or Apply, so the
 * same rules hold at every depth. The chain of addresses being expanded travels along, which is
 * how a template that contains or extends itself is stopped.
 */
#include "platform/content/blueprint.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/document.h"
#include "platform/content/templates.h"
#include "platform/core/codec.h"

namespace {

using Chain = std::vector<std::string>;

Blueprint ExpandObject(const Node& node, const AssetKind& kind, const Chain& chain);
void Apply(Blueprint& object, const Node& node, const Chain& chain);

/// Where an object stands among its siblings.
struct Place {
    Blueprint* parent = nullptr;
    size_t index = 0;

    explicit operator bool() const { return parent != nullptr; }
    Blueprint& object() const { return parent->children[index]; }
};

// Searches breadth first, so the match nearest to the parent wins, and among equals the earlier
// sibling. The place returned holds a pointer and an index, which go stale once a children list on
// the way to it changes.
Place FindChild(Blueprint& parent, std::string_view name, bool anyDepth) {
    std::vector<Blueprint*> queue{&parent};
    for (size_t next = 0; next < queue.size(); ++next) {
        std::vector<Blueprint>& children = queue[next]->children;
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i].name == name) return {queue[next], i};
            if (anyDepth) queue.push_back(&children[i]);
        }
    }
    return {};
}

/// A child's name may be a path such as "Body/Label" or "./**/Hand/Torch". Its last step need not exist yet.
struct ChildPath {
    Blueprint* parent;
    std::string_view name;
    Place existing;
};

ChildPath Follow(Blueprint& from, const Node& pathNode) {
    std::string_view path = pathNode.text();
    Blueprint* at = &from;
    for (bool anyDepth = false;;) {
        const std::string_view step = path.substr(0, path.find('/'));
        const bool isLast = step.size() == path.size();
        if (isLast || (step != "." && step != "**")) {
            const Place place = FindChild(*at, step, anyDepth);
            // A missing last step is allowed only after a plain step, where the parent for a new
            // child is known. After "**" there is no single parent to add it to, so that fails.
            if (isLast && (place || !anyDepth)) return {at, step, place};
            if (!place) pathNode.Fail(fmt::format("there is no '{}' below '{}'", step, at->name));
            at = &place.object();
        }
        anyDepth = step == "**";
        path.remove_prefix(step.size() + 1);
    }
}

// The first `inherited` children of the object come from what it extends, and those that this node
// adds follow them. A removal among the direct children must lower the count, or the first added
// child would pass for an inherited one.
void ApplyChild(Blueprint& object, size_t& inherited, const Node& child, const Chain& chain) {
    if (!child.IsMap()) child.Fail("expected an object");
    if (!child["name"]) return object.children.push_back(ExpandObject(child, content::kTemplateKind, chain));

    auto [parent, name, existing] = Follow(object, child["name"]);
    // Two new children of one name are siblings; only what was inherited is changed by naming it.
    if (existing.parent == &object && existing.index >= inherited) existing = {};

    if (child.Get("remove", false)) {
        if (!existing) child.Fail(fmt::format("there is no '{}' to remove", name));
        if (existing.parent == &object) --inherited;
        existing.parent->children.erase(existing.parent->children.begin() + static_cast<ptrdiff_t>(existing.index));
    } else if (existing && !child["extends"]) {
        Apply(existing.object(), child, chain);
    } else {
        // Built in full before a place is made for it, so a failure leaves no empty child behind.
        // An existing child that is given a new base is replaced as a whole but keeps its
        // position.
        Blueprint made = ExpandObject(child, content::kTemplateKind, chain);
        // The name may have been a path, of which only the last step names the object.
        made.name = name;
        (existing ? existing.object() : parent->children.emplace_back()) = std::move(made);
    }
}

void ApplyComponent(Blueprint& object, const std::string& key, const Node& fields) {
    auto& components = object.components;
    const auto found =
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.first == key; });
    if (fields.IsScalar() && fields.text() == "remove") {
        if (found == components.end()) fields.Fail(fmt::format("there is no {} to remove", key));
        components.erase(found);
    } else if (found == components.end()) {
        // A component that is not there yet is added even without fields. One that is already
        // there and gets no fields stays as it was.
        components.emplace_back(key, fields);
    } else if (fields) {
        found->second = content::Merge(found->second, fields);
    }
}

void Apply(Blueprint& object, const Node& node, const Chain& chain) {
    node.AllowOnly({"name", "extends", "with", "params", "abstract", "remove", "active", "tag", "layer", "position",
                    "rotation", "scale", "rect", "components", "children"});
    if (node["with"] && !node["extends"]) node["with"].Fail("'with' goes with 'extends'");
    object.source = node.source();
    object.properties = content::Merge(object.properties, content::Without(node, {"components", "children"}));
    for (const auto& [key, fields] : node["components"].entries()) ApplyComponent(object, key, fields);
    // Counted before the loop, while the list still holds nothing but the children of the base.
    size_t inherited = object.children.size();
    for (const Node& child : node["children"].items()) ApplyChild(object, inherited, child, chain);
}

Blueprint ExpandFile(const Node& document, const Node& arguments, const AssetKind& kind, const Chain& chain) {
    const Node filled = content::FillParameters(document, arguments);
    Blueprint object = ExpandObject(filled, kind, chain);
    const std::string_view file = document.source().file;
    // A base adds its file before the file that extends it, so an object built from several files
    // lists the innermost base first.
    object.rootOfFiles.push_back(file);
    object.name = filled.Get("name", std::filesystem::path(file).stem().string());
    return object;
}

Blueprint ExpandObject(const Node& node, const AssetKind& kind, const Chain& chain) {
    Blueprint object;
    if (const Node& base = node["extends"]) {
        const AssetFile file = content::LocateBase(kind, base, chain);
        // Each branch extends its own copy, so two siblings may use the same template, and only a
        // file met again below itself is refused. The outermost document is not in the chain, so a
        // loop through it is noticed one round later.
        Chain longer = chain;
        longer.push_back(file.address);
        object = ExpandFile(content::ReadDocument(file), node["with"], kind, longer);
        if (!content::ReadDocument(file)["name"]) object.name = file.path.stem().string();
    }
    Apply(object, node, chain);
    return object;
}

}  // namespace

Blueprint Blueprint::Expand(const Node& document, const AssetKind& kind) {
    return ExpandFile(document, Node(), kind, {});
}
